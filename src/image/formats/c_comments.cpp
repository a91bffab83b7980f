/*
 * Blanks out C comments line by line, carrying an open block comment over to the next line in
 * in_block_.
 */
#include "image/formats/c_comments.h"

namespace vorel2 {

std::string CComments::strip(const std::string& line) {
  std::string out = line;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (in_block_) {
      if (out[i] == '*' && i + 1 < out.size() && out[i + 1] == '/') {
        // Blanks replace the characters one for one, so the code after a comment keeps its column.
        out[i] = out[i + 1] = ' ';
        ++i;
        in_block_ = false;
      } else {
        out[i] = ' ';
      }
    } else if (out[i] == '/' && i + 1 < out.size() && out[i + 1] == '/') {
      out.resize(i);
    } else if (out[i] == '/' && i + 1 < out.size() && out[i + 1] == '*') {
      out[i] = out[i + 1] = ' ';
      ++i;
      in_block_ = true;
    }
  }
  return out;
}

}  // namespace vorel2
