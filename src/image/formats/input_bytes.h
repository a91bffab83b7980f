// The bytes of an image file, read in blocks. Unlike the text layer's
// InputFile it gives every byte, Ctrl-Z and NUL included, since a .bin image
// holds any byte and a text image must report such bytes, not stop at them.
#pragma once

#include <cstddef>
#include <fstream>
#include <memory>
#include <string>

namespace vorel2 {

class InputBytes {
 public:
  /// Opens `path`; throws FatalError{kBadInputCode, "PATH: reason"} when it
  /// cannot be read (missing, a folder, refused).
  explicit InputBytes(const std::string& path);

  /// The next byte, or -1 at the end of the file.
  int next() {
    if (pos_ == end_ && !fill()) return -1;
    return static_cast<unsigned char>(buffer_[pos_++]);
  }
  const std::string& path() const { return path_; }

 private:
  static constexpr std::size_t kBlock = 1 << 16;
  bool fill();

  std::string path_;
  std::ifstream file_;
  std::unique_ptr<char[]> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
};

}  // namespace vorel2
