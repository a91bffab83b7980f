// A file name of the running test's own in the test framework's temporary
// folder: CTest runs the tests of one executable in parallel processes, so
// the name comes from the test, not from anything a process picks.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vorel2 {

inline std::string scratch_file(const std::string& suffix) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name() + "." + suffix;
  return (std::filesystem::path(::testing::TempDir()) / name).string();
}

}  // namespace vorel2
