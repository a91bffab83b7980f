/*
 * Hands out the lines of a text input one by one and counts them, so that fail() can name the
 * current one.
 */
#include "image/formats/text_lines.h"

#include "image/formats/image_error.h"

namespace vorel2 {

bool TextLines::next(std::string& line) {
  char line_end = 0;
  for (;;) {
    switch (bytes_.read_through_line_end(line, line_end, kLongestLine)) {
      case InputBytes::LineRead::kEnd: return false;
      // Counted before failing, so that the message names the long line itself.
      case InputBytes::LineRead::kTooLong: ++number_; fail("line longer than 1 MiB");
      case InputBytes::LineRead::kLine: break;
    }
    // A piece that is no line of its own gets no number.
    if (!ends_.is_line(line, line_end)) continue;
    ++number_;
    return true;
  }
}

void TextLines::fail(const std::string& what) const { fail_input(bytes_.path(), number_, what); }

}  // namespace vorel2
