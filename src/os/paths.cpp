/*
 * Each function turns its UTF-8 text into a filesystem path, lets the standard library do the work
 * and, where the answer is a path, turns it back into UTF-8 text. Only is_regular_file and
 * create_folders look at the disk, and both report its errors through an error_code and not by an
 * exception.
 */
#include "os/paths.h"

#include <filesystem>
#include <system_error>

namespace vorel2::os {
namespace {

namespace fs = std::filesystem;

// UTF-8 in both directions: a path made from a plain string would take the
// ANSI code page on Windows.
fs::path to_path(const std::string& text) {
  return fs::path(std::u8string(text.begin(), text.end()));
}

std::string to_text(const fs::path& path) {
  // char8_t text does not convert to std::string, so its bytes are copied over.
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

std::string path_join(const std::string& folder, const std::string& name) {
  return to_text(to_path(folder) / to_path(name));
}

std::string file_name(const std::string& path) { return to_text(to_path(path).filename()); }

std::string file_stem(const std::string& path) { return to_text(to_path(path).stem()); }

std::string parent_folder(const std::string& path) { return to_text(to_path(path).parent_path()); }

std::string normal_path(const std::string& path) {
  // "src/./a/../b" gives "src/b", and "a/.." gives ".".
  const std::u8string text = to_path(path).lexically_normal().generic_u8string();
  return std::string(text.begin(), text.end());
}

bool is_regular_file(const std::string& path) {
  std::error_code ignored;
  // A missing file or a failed lookup reads as false.
  return fs::is_regular_file(to_path(path), ignored);
}

std::string create_folders(const std::string& path) {
  std::error_code error;
  // A folder that already exists leaves the error clear.
  fs::create_directories(to_path(path), error);
  return error ? error.message() : std::string();
}

}  // namespace vorel2::os
