#include "image/formats/text_lines.h"

#include "image/formats/image_error.h"

namespace vorel2 {

bool TextLines::next(std::string& line) {
  line.clear();
  int c = bytes_.next();
  if (c == '\n' && after_cr_) c = bytes_.next();  // the LF of a CR LF pair
  after_cr_ = false;
  if (c < 0) return false;
  ++number_;
  while (c >= 0 && c != '\n' && c != '\r') {
    if (line.size() == kLongestLine) fail("line longer than 1 MiB");
    line += static_cast<char>(c);
    c = bytes_.next();
  }
  after_cr_ = c == '\r';
  return true;
}

void TextLines::fail(const std::string& what) const { fail_input(bytes_.path(), number_, what); }

}  // namespace vorel2
