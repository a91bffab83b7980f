#include "image/formats/input_bytes.h"

#include <filesystem>
#include <system_error>

#include "image/formats/image_error.h"

namespace vorel2 {
namespace {

// Why `path` cannot be read, in the words of the GNU tools.
std::string refusal(const std::string& path) {
  std::error_code error;
  std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return "No such file or directory";
  if (std::filesystem::is_directory(status)) return "Is a directory";
  return "Permission denied";
}

}  // namespace

InputBytes::InputBytes(const std::string& path)
    : path_(path), buffer_(std::make_unique<char[]>(kBlock)) {
  std::error_code error;
  // A folder opens as a stream on some systems and then reads nothing.
  if (std::filesystem::is_directory(path, error)) fail_input(path, 0, "Is a directory");
  file_.open(path, std::ios::binary);
  if (!file_) fail_input(path, 0, refusal(path));
}

bool InputBytes::fill() {
  if (!file_) return false;
  file_.read(buffer_.get(), static_cast<std::streamsize>(kBlock));
  end_ = static_cast<std::size_t>(file_.gcount());
  pos_ = 0;
  if (end_ == 0 && file_.bad()) fail_input(path_, 0, "Input/output error");
  return end_ > 0;
}

}  // namespace vorel2
