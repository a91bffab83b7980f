#include "asm/source_line_lookup.h"

namespace vorel2 {

std::optional<std::string_view> SourceLineLookup::line(int number) {
  if (number < 1) return std::nullopt;
  const auto wanted = static_cast<std::size_t>(number);
  try {
    if (!file_ || wanted < file_->number()) {
      file_.reset();
      file_.emplace(InputFile::open_for_reading(path_), CtrlZ::ends_text);
    }
    while (file_->number() < wanted) {
      if (!file_->next(text_)) return std::nullopt;
    }
  } catch (const FatalError& error) {
    if (error.cause != StopCause::kNone) throw;
    file_.reset();
    return std::nullopt;
  }
  return text_;
}

}  // namespace vorel2
