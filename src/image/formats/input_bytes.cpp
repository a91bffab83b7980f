#include "image/formats/input_bytes.h"

#include "image/formats/image_error.h"

namespace vorel2 {
InputBytes::InputBytes(const std::string& path)
    : path_(path), buffer_(std::make_unique<char[]>(kBlock)) {
  // Why the file cannot be read, in the words of the GNU tools.
  if (os::is_directory(path)) fail_input(path, 0, "Is a directory");
  try {
    file_ = os::open_for_reading(path);
  } catch (const FatalError& error) {
    const bool missing =
        error.code == FatalCode::kFileNotFound || error.code == FatalCode::kPathNotFound;
    fail_input(path, 0, missing ? "No such file or directory" : "Permission denied");
  }
}

InputBytes::~InputBytes() {
  if (file_.is_open()) os::close_quietly(file_);
}

bool InputBytes::fill() {
  if (ended_) return false;
  try {
    end_ = os::read(file_, buffer_.get(), kBlock);
  } catch (const FatalError&) {
    fail_input(path_, 0, "Input/output error");
  }
  pos_ = 0;
  ended_ = end_ == 0;
  return end_ > 0;
}

}  // namespace vorel2
