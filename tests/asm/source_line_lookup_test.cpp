#include "asm/source_line_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scratch_file.h"

namespace vorel2 {
namespace {

namespace fs = std::filesystem;

class SourceLinesTest : public ::testing::Test {
 protected:
  void SetUp() override { path_ = scratch_file("source.dvl"); }
  void TearDown() override { fs::remove(path_); }
  void write(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }

  std::string path_;
};

TEST_F(SourceLinesTest, CrLfLoneCrAndLoneLfEachEndOneLine) {
  write("one\r\ntwo\rthree\nfour\r\n\r\nsix");
  SourceLineLookup lines(path_);
  const char* expected[] = {"one", "two", "three", "four", "", "six"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lines.line(i + 1), expected[i]) << i + 1;
  EXPECT_FALSE(lines.line(7));
}

TEST_F(SourceLinesTest, GoesBackByReadingAgain) {
  write("a\nb\nc\n");
  SourceLineLookup lines(path_);
  EXPECT_EQ(lines.line(3), "c");
  EXPECT_EQ(lines.line(1), "a");
  EXPECT_EQ(lines.line(2), "b");
  EXPECT_FALSE(lines.line(4));
  EXPECT_FALSE(lines.line(0));
}

TEST_F(SourceLinesTest, CtrlZEndsTheFileAndTabsStay) {
  write("\tx: LOAD s00, 01\n y\x1Az\n");
  SourceLineLookup lines(path_);
  EXPECT_EQ(lines.line(1), "\tx: LOAD s00, 01");
  EXPECT_EQ(lines.line(2), " y");
  EXPECT_FALSE(lines.line(3));
}

TEST_F(SourceLinesTest, MissingFileHasNoLines) {
  SourceLineLookup lines(path_ + ".none");
  EXPECT_FALSE(lines.line(1));
}

}  // namespace
}  // namespace vorel2
