// The outputs of a run wait under temporary names and take their places all
// together, or not at all.
#include "asm/pending_outputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "scratch_file.h"

namespace vorel2 {
namespace {

namespace fs = std::filesystem;

class PendingOutputsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = scratch_file("outputs");
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }
  static std::string text_of(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path folder_;
};

void write(PendingOutputs& outputs, const std::string& target, const std::string& line) {
  TextWriter out = outputs.open(target);
  out.write_line(line);
  out.close();
}

TEST_F(PendingOutputsTest, NothingIsInPlaceBeforeTheCommitAndAllIsAfterIt) {
  PendingOutputs outputs;
  write(outputs, path("a.hex"), "00001");
  write(outputs, path("a.log"), "log");
  EXPECT_FALSE(fs::exists(path("a.hex")));
  EXPECT_EQ(names().size(), 2u);  // the two new files, under other names
  outputs.commit();
  EXPECT_EQ(names(), (std::vector<std::string>{"a.hex", "a.log"}));
  EXPECT_EQ(text_of(path("a.hex")), "00001\r\n");
  EXPECT_EQ(text_of(path("a.log")), "log\r\n");
}

TEST_F(PendingOutputsTest, ARunThatNeverCommitsLeavesNothing) {
  {
    PendingOutputs outputs;
    write(outputs, path("a.hex"), "00001");
    TextWriter unfinished = outputs.open(path("a.v"));
    unfinished.write_line("module a");
  }
  EXPECT_TRUE(names().empty());
}

// The second target cannot be replaced (a folder with a file in it stands
// there by now): the first, already in place, goes again, the second's new
// file is gone, and the refusal reaches the caller.
TEST_F(PendingOutputsTest, AFailedCommitTakesBackTheOutputsAlreadyInPlace) {
  PendingOutputs outputs;
  write(outputs, path("a.hex"), "00001");
  write(outputs, path("a.log"), "log");
  write(outputs, path("a.v"), "module a");
  fs::create_directories(path("a.log"));
  std::ofstream(path("a.log") + "/keep") << "x";
  EXPECT_THROW(outputs.commit(), FatalError);
  EXPECT_EQ(names(), std::vector<std::string>{"a.log"});
  EXPECT_TRUE(fs::is_directory(path("a.log")));
}

}  // namespace
}  // namespace vorel2
