// Lines of the text files a user writes by hand for the simulator (stimulus,
// expected output), as physical lines, one at a time. Such a file is no
// source, so a Ctrl-Z in it
// is an error at its line rather than its end, and a line longer than
// 1 MiB is an error, so that a file without line ends (/dev/zero) cannot
// take all memory. Both are thrown as BadLine.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "base/physical_lines.h"
#include "base/text_file.h"

namespace vorel2::sim {

/// What is wrong with the line TextLines::number() names.
struct BadLine {
  std::string text;
};

class TextLines {
 public:
  static constexpr std::size_t kLongestLine = std::size_t{1} << 20;

  explicit TextLines(InputFile file) : file_(std::move(file)) {}

  /// The next line without its line end; false at the end of the file.
  bool next(std::string& line) {
    char line_end = 0;
    while (!file_.at_end()) {
      file_.read_through_line_end(line, line_end, kLongestLine + 1);
      if (!ends_.is_line(line, line_end)) continue;
      ++number_;
      check(line, line_end);
      return true;
    }
    if (file_.at_ctrl_z()) {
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
  LineEnds ends_;
  std::size_t number_ = 0;
};

}  // namespace vorel2::sim
