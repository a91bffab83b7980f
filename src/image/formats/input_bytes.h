// The bytes of an image file, read in blocks. Unlike the text layer's
// InputFile it gives every byte, Ctrl-Z and NUL included, since a .bin image
// holds any byte and a text image must report such bytes, not stop at them.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "os/os.h"

namespace vorel2 {

class InputBytes {
 public:
  /// Opens `path`; throws FatalError{kBadInputCode, "PATH: reason"} when it
  /// cannot be read (missing, a folder, refused), in the system's words.
  explicit InputBytes(const std::string& path);
  InputBytes(const InputBytes&) = delete;
  InputBytes& operator=(const InputBytes&) = delete;
  ~InputBytes();

  /// The next byte, or -1 at the end of the file.
  int next() {
    if (pos_ == end_ && !fill()) return -1;
    return static_cast<unsigned char>(buffer_[pos_++]);
  }
  const std::string& path() const { return path_; }

  enum class LineRead { kEnd, kLine, kTooLong };
  /// The bytes up to the next CR or LF, which is consumed and given in
  /// `line_end` (0 at the end of the file); kEnd when no byte was left,
  /// kTooLong when the line holds more than `longest` bytes.
  LineRead read_through_line_end(std::string& line, char& line_end, std::size_t longest) {
    line.clear();
    line_end = 0;
    int c = next();
    if (c < 0) return LineRead::kEnd;
    for (; c >= 0; c = next()) {
      if (c == '\r' || c == '\n') {
        line_end = static_cast<char>(c);
        break;
      }
      if (line.size() == longest) return LineRead::kTooLong;
      line += static_cast<char>(c);
    }
    return LineRead::kLine;
  }

 private:
  static constexpr std::size_t kBlock = 1 << 16;
  bool fill();

  std::string path_;
  os::FileHandle file_;
  std::unique_ptr<char[]> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
};

}  // namespace vorel2
