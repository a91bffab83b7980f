// Lines of the text files a user writes by hand (stimulus, expected output)
// or another tool wrote (images, listings): ended by LF, CR LF or a lone CR,
// the last one perhaps by nothing. The simulator reads all its inputs
// through this, one line at a time, so memory stays flat in their length.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "base/text_file.h"

namespace vorel2::sim {

class TextLines {
 public:
  explicit TextLines(InputFile file) : file_(std::move(file)) {}

  /// The next line without its line end; false at the end of the file.
  bool next(std::string& line) {
    char line_end = 0;
    while (!file_.at_end()) {
      file_.read_through_line_end(line, line_end);
      // The LF of a CR LF pair arrives as an empty line of its own.
      bool lf_after_cr = after_cr_ && line_end == '\n' && line.empty();
      after_cr_ = line_end == '\r';
      if (lf_after_cr) continue;
      ++number_;
      return true;
    }
    return false;
  }
  /// The number of the line last returned, from 1.
  std::size_t number() const { return number_; }

 private:
  InputFile file_;
  bool after_cr_ = false;
  std::size_t number_ = 0;
};

}  // namespace vorel2::sim
