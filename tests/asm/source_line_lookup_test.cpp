/*
 * Checks that a line asked for by number comes back with its bytes as they stand in the file,
 * without the line end. Each test writes its own file, apart from the one for a missing file, then
 * builds a SourceLineLookup on the path and asks for lines counted from 1. A number that has no
 * line gives a false result.
 */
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
  // Binary mode keeps CR and LF as given, and the temporary stream closes the file before a lookup
  // opens it.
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

// The lines are views into the reader's buffer: a line whose CR is the last
// byte of one read of the file, its LF the first of the next, stays whole.
TEST_F(SourceLinesTest, ALineEndSplitAcrossReadsOfTheFile) {
  // The first line is cr bytes long, so its CR stands at offset cr: at kBufferSize - 1 the
  // buffer's edge falls between CR and LF, at the other three values the pair lies on one side of
  // it.
  for (std::size_t cr = InputFile::kBufferSize - 2; cr <= InputFile::kBufferSize + 1; ++cr) {
    const std::string first = "x: " + std::string(cr - 3, 'a');
    write(first + "\r\nnext\r\nlast");
    SourceLineLookup lines(path_);
    EXPECT_EQ(lines.line(1), first) << cr;
    EXPECT_EQ(lines.line(2), "next") << cr;
    EXPECT_EQ(lines.line(3), "last") << cr;
    EXPECT_FALSE(lines.line(4)) << cr;
  }
}

TEST_F(SourceLinesTest, MissingFileHasNoLines) {
  SourceLineLookup lines(path_ + ".none");
  EXPECT_FALSE(lines.line(1));
}

}  // namespace
}  // namespace vorel2
