// A fresh directory for one test under the temporary directory of the system
// (TMPDIR where it is set), made with std::filesystem alone so that the tests
// build and run on every system the program does.
#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorel2 {
namespace test_support {

/// A new, empty directory whose name starts "vorel2-TAG-"; the caller
/// removes it.
inline std::filesystem::path make_temp_dir(std::string_view tag) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("vorel2-" + std::string(tag) + "-" + std::to_string(random()));
    // create_directory is false for a name that exists: try another.
    if (std::filesystem::create_directory(dir)) return dir;
  }
  throw std::runtime_error("no fresh temporary directory for " + std::string(tag));
}

}  // namespace test_support

/// The same directory, removed with everything in it at the end of its scope.
class TempDir {
 public:
  explicit TempDir(std::string_view tag) : path_(test_support::make_temp_dir(tag)) {}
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
