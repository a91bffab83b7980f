#include "asm/source_lines.h"

namespace vorel2 {

std::optional<std::string> SourceLines::line(int number) {
  if (number < 1) return std::nullopt;
  try {
    if (!file_ || number < current_) {
      file_.reset();
      file_.emplace(InputFile::open_for_reading(path_));
      current_ = 0;
      after_cr_ = false;
    }
    while (current_ < number) {
      if (!advance()) return std::nullopt;
    }
  } catch (const FatalError&) {
    file_.reset();
    return std::nullopt;
  }
  return text_;
}

// Reads the next physical line into text_; false at the end of the file.
bool SourceLines::advance() {
  char line_end = 0;
  for (;;) {
    if (file_->at_end()) return false;
    file_->read_through_line_end(text_, line_end);
    // The LF of a CR LF pair arrives as an empty line of its own.
    bool lf_of_crlf = after_cr_ && line_end == '\n' && text_.empty();
    after_cr_ = line_end == '\r';
    if (!lf_of_crlf) break;
  }
  ++current_;
  return true;
}

}  // namespace vorel2
