/*
 * Serves lines by reading forward from the last one and starts again at the top for an earlier
 * number.
 */
#include "asm/source_line_lookup.h"

namespace vorel2 {

std::optional<std::string_view> SourceLineLookup::line(int number) {
  if (number < 1) return std::nullopt;
  try {
    if (!file_ || number < number_) {
      file_.reset();
      file_.emplace(InputFile::open_for_reading(path_));
      number_ = 0;
      after_cr_ = false;
    }
    while (number_ < number) {
      if (after_cr_) file_->skip_if_next('\n');
      if (file_->at_end()) return std::nullopt;
      char line_end = 0;
      file_->read_view_through_line_end(text_, line_end, copy_);
      after_cr_ = line_end == '\r';
      ++number_;
    }
  } catch (const FatalError& error) {
    // Only a plain read failure becomes "no line"; an error with a stop cause must still end the
    // run.
    if (error.cause != StopCause::kNone) throw;
    file_.reset();
    return std::nullopt;
  }
  return text_;
}

}  // namespace vorel2
