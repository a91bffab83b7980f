// A fresh directory for one test under the temporary directory of the system
// (TMPDIR where it is set), removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <string_view>

namespace vorel2 {

class TempDir {
 public:
  explicit TempDir(std::string_view prefix) {
    std::random_device random;
    // create_directory is false for a name that exists: try another.
    do {
      path_ = std::filesystem::temp_directory_path() /
              (std::string(prefix) + "-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace vorel2
