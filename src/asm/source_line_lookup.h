// The source's lines by physical line number, for the source line under a
// diagnostic. Diagnostics arrive mostly in line order, so the file is read
// forward and opened again only for a line behind the current one; memory
// holds one line. A thousand warnings may ask for as many lines, so the
// lines are viewed in the reader's buffer, one read a line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/text_file.h"

namespace vorel2 {

class SourceLineLookup {
 public:
  explicit SourceLineLookup(std::string path) : path_(std::move(path)) {}

  /// The bytes of physical line `number` (from 1) without its line end; CR
  /// LF, a lone CR and a lone LF each end one line, and a Ctrl-Z ends the
  /// file as the assembler reads it. Nothing for a line the file does not
  /// have or a file that cannot be read. The text lasts until the next call.
  std::optional<std::string_view> line(int number);

 private:
  std::string path_;
  std::optional<InputFile> file_;
  /// The number of the line last read, from 1.
  int number_ = 0;
  /// The line last read ended with a CR, so a LF right after it belongs to
  /// it; passed over only before the next line is read, as the view of the
  /// line may lie in bytes that reading on would replace.
  bool after_cr_ = false;
  std::string_view text_;
  std::string copy_;  // a line that reached beyond the bytes read so far
};

}  // namespace vorel2
