// Lines of the text files a user writes by hand (stimulus, expected output)
// or another tool wrote (images, listings): ended by LF, CR LF or a lone CR,
// the last one perhaps by nothing. The simulator reads all its inputs
// through this, one line at a time, so memory stays flat in their length.
//
// A file a user writes is read strictly: it is no source, so a Ctrl-Z in it
// is an error at its line rather than its end, and a line longer than
// 1 MiB is an error, so that a file without line ends (/dev/zero) cannot
// take all memory. Both are thrown as BadLine.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "base/text_file.h"

namespace vorel2::sim {

/// What is wrong with the line TextLines::number() names.
struct BadLine {
  std::string text;
};

class TextLines {
 public:
  static constexpr std::size_t kLongestLine = std::size_t{1} << 20;

  explicit TextLines(InputFile file, bool strict = false)
      : file_(std::move(file)), strict_(strict) {}

  /// The next line without its line end; false at the end of the file.
  bool next(std::string& line) {
    char line_end = 0;
    while (!file_.at_end()) {
      file_.read_through_line_end(line, line_end, kLongestLine + 1);
      // The LF of a CR LF pair arrives as an empty line of its own.
      bool lf_after_cr = after_cr_ && line_end == '\n' && line.empty();
      after_cr_ = line_end == '\r';
      if (lf_after_cr) continue;
      ++number_;
      if (strict_) check(line, line_end);
      return true;
    }
    if (strict_ && file_.at_ctrl_z()) {
      ++number_;
      throw BadLine{"unexpected Ctrl-Z (byte 1A)"};
    }
    return false;
  }
  /// The number of the line last returned, from 1.
  std::size_t number() const { return number_; }

 private:
  void check(const std::string& line, char line_end) {
    if (line.size() > kLongestLine) throw BadLine{"line longer than 1 MiB"};
    if (line_end == 0 && file_.at_ctrl_z()) throw BadLine{"unexpected Ctrl-Z (byte 1A)"};
  }

  InputFile file_;
  bool strict_;
  bool after_cr_ = false;
  std::size_t number_ = 0;
};

}  // namespace vorel2::sim
