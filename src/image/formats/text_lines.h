// The lines of a text image, numbered as an editor numbers them: CR LF, a
// lone CR and a lone LF each end one line, told apart by the one rule of
// base/physical_lines.h; a Ctrl-Z is a byte like any other. A line longer
// than any image format needs is refused, so that memory stays flat
// whatever the input.
#pragma once

#include <string>

#include "base/physical_lines.h"
#include "image/formats/image_builder.h"
#include "image/formats/input_bytes.h"
#include "isa/program_memory.h"

namespace vorel2 {

class TextLines {
 public:
  explicit TextLines(InputBytes& bytes) : bytes_(bytes) {}

  /// The next line without its line end; false at the end of the file.
  bool next(std::string& line);
  /// The number of the line that next() gave last, from 1.
  long number() const { return number_; }
  const std::string& path() const { return bytes_.path(); }

  /// Throws the message "PATH:LINE: what" for the current line.
  [[noreturn]] void fail(const std::string& what) const;

 private:
  static constexpr std::size_t kLongestLine = 1 << 20;
  InputBytes& bytes_;
  long number_ = 0;
  LineEnds ends_;
};

/// Reads a whole text image with a parser of one line at a time: a
/// `Parser(TextLines&, ImageBuilder&)` with `line(const std::string&)` and
/// `finish()`, which gives the image.
template <typename Parser>
ProgramMemory parse_lines(InputBytes& file) {
  TextLines lines(file);
  ImageBuilder image(file.path());
  Parser parser(lines, image);
  std::string line;
  while (lines.next(line)) parser.line(line);
  return parser.finish();
}

}  // namespace vorel2
