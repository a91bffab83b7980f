// The source's lines by physical line number, for the source line under a
// diagnostic. Diagnostics arrive mostly in line order, so the file is read
// forward and opened again only for a line behind the current one; memory
// holds one line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/physical_lines.h"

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
  std::optional<PhysicalLines> file_;
  std::string_view text_;
};

}  // namespace vorel2
