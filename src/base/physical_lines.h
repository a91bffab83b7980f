// Physical lines, numbered as an editor numbers them: CR LF, a lone CR and a
// lone LF each end one line, and the last line may end with nothing. Memory
// holds one line, whatever the length of the file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "base/text_file.h"

namespace vorel2 {

/// Tells the physical lines among the reads of
/// InputFile::read_through_line_end, which hands the LF of a CR LF pair on
/// as an empty read of its own.
class LineEnds {
 public:
  /// True when a read of `text` that ended with `line_end` is a line of its
  /// own; false for the LF of a CR LF pair.
  bool is_line(std::string_view text, char line_end) {
    bool lf_of_crlf = after_cr_ && line_end == '\n' && text.empty();
    after_cr_ = line_end == '\r';
    return !lf_of_crlf;
  }

 private:
  bool after_cr_ = false;
};

/// Whether a Ctrl-Z ends the text, as it does for sources and templates.
enum class CtrlZ { ends_text, is_text };

class PhysicalLines {
 public:
  PhysicalLines(InputFile file, CtrlZ ctrl_z)
      : file_(std::move(file)), ctrl_z_is_text_(ctrl_z == CtrlZ::is_text) {
    if (ctrl_z_is_text_) file_.keep_ctrl_z();
  }

  /// The next line without its line end, as a view valid until the next
  /// call; false at the end of the text. Where a Ctrl-Z ends the text the
  /// line is viewed in the file's buffer, copied only when it reaches
  /// beyond the bytes read so far.
  bool next(std::string_view& line) {
    char line_end = 0;
    while (!file_.at_end()) {
      if (ctrl_z_is_text_) {
        file_.read_through_line_end(copy_, line_end);
        line = copy_;
      } else {
        file_.read_view_through_line_end(line, line_end, copy_);
      }
      if (!ends_.is_line(line, line_end)) continue;
      ++number_;
      return true;
    }
    return false;
  }
  /// The same, copied into `line`.
  bool next(std::string& line) {
    std::string_view view;
    if (!next(view)) return false;
    line.assign(view);
    return true;
  }
  /// The number of the line last returned, from 1.
  std::size_t number() const { return number_; }

 private:
  InputFile file_;
  bool ctrl_z_is_text_;
  std::string copy_;  // a line read whole, or the part beyond the buffer
  LineEnds ends_;
  std::size_t number_ = 0;
};

}  // namespace vorel2
