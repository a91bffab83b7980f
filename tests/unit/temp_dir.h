// A fresh directory under the system's temporary folder for a test that
// needs files, made with std::filesystem alone so that the tests build and
// run on every system the program does.
#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace vorel2::test_support {

inline std::filesystem::path make_temp_dir(const std::string& tag) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("vorel2-" + tag + "-" + std::to_string(random()));
    if (std::filesystem::create_directory(dir)) return dir;
  }
  throw std::runtime_error("no fresh temporary directory for " + tag);
}

}  // namespace vorel2::test_support
