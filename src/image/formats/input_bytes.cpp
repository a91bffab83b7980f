/*
 * Opens, refills and closes the file behind InputBytes; next() calls fill() when the current block
 * is used up.
 */
#include "image/formats/input_bytes.h"

#include "image/formats/image_error.h"

namespace vorel2 {

InputBytes::InputBytes(const std::string& path)
    : path_(path), buffer_(std::make_unique<char[]>(kBlock)) {
  try {
    file_ = os::open_for_reading(path);
  } catch (const FatalError& error) {
    fail_on(path, error);
  }
}

InputBytes::~InputBytes() {
  if (file_.is_open()) os::close_quietly(file_);
}

bool InputBytes::fill() {
  if (ended_) return false;
  try {
    end_ = os::read(file_, buffer_.get(), kBlock);
  } catch (const FatalError& error) {
    fail_on(path_, error);
  }
  pos_ = 0;
  // A read of 0 bytes is the end, and ended_ keeps later calls from reading again.
  ended_ = end_ == 0;
  return !ended_;
}

}  // namespace vorel2
