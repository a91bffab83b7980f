/*
 * Writes small byte strings to a file, reads them back through PhysicalLines and compares the
 * lines found. The cases cover the three line ends, both meanings of Ctrl-Z and lines that cross a
 * buffer's end. The helper lines_of also checks after each line that number() equals the count of
 * lines read so far.
 */
#include "base/physical_lines.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace vorel2 {
namespace {

using namespace std::string_literals;

std::vector<std::string> lines_of(const std::string& bytes, CtrlZ ctrl_z) {
  TempDir dir("physical-lines");
  const std::string path = (dir.path() / "text").string();
  // Binary mode keeps Windows from turning LF into CR LF, which would change the cases.
  std::ofstream(path, std::ios::binary) << bytes;
  PhysicalLines lines(InputFile::open_for_reading(path), ctrl_z);
  std::vector<std::string> found;
  std::string line;
  while (lines.next(line)) {
    found.push_back(line);
    EXPECT_EQ(lines.number(), found.size());
  }
  return found;
}

using Lines = std::vector<std::string>;

TEST(PhysicalLines, EveryLineEndEndsOneLine) {
  // Only CR directly followed by LF counts as one end: "\n\r" gives two empty lines, and
  // "\r\r\n\n" splits into CR, CR LF, LF, so three.
  const std::pair<std::string, Lines> cases[] = {
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"\r\n\r\n", {"", ""}},
      {"\n\r", {"", ""}},
      {"\r\r\n\n", {"", "", ""}},
      {"x\r", {"x"}},
      {"", {}},
      {"a\0b\n"s, {"a\0b"s}},
  };
  for (const auto& [bytes, expected] : cases) {
    EXPECT_EQ(lines_of(bytes, CtrlZ::ends_text), expected) << bytes;
  }
}

TEST(PhysicalLines, CtrlZEndsTheTextOnlyWhereAsked) {
  // The literal is split because \x1A followed by b would be read as one longer hex escape.
  EXPECT_EQ(lines_of("a\n\x1A"
                     "b\nc\n",
                     CtrlZ::ends_text),
            Lines{"a"});
  EXPECT_EQ(lines_of("a\x1A"
                     "b\n",
                     CtrlZ::ends_text),
            Lines{"a"});
  EXPECT_EQ(lines_of("a\n\x1A"
                     "b\nc\n",
                     CtrlZ::is_text),
            (Lines{"a",
                   "\x1A"
                   "b",
                   "c"}));
  EXPECT_EQ(lines_of("a\x1A\r\n\x1A", CtrlZ::is_text), (Lines{"a\x1A", "\x1A"}));
}

// Lines are handed out as views into the file's buffer: one that runs past
// the bytes of one read, or whose CR LF falls on both sides of it, must come
// whole and once, however a Ctrl-Z counts.
TEST(PhysicalLines, LinesAcrossTheEndOfABufferComeWhole) {
  const std::size_t size = InputFile::kBufferSize;
  // With size - 1 letters, the CR is the last byte of the first buffer and the LF the first of the
  // next.
  const std::string first(size - 1, 'a'), across(size + 10, 'b');
  for (CtrlZ ctrl_z : {CtrlZ::ends_text, CtrlZ::is_text}) {
    EXPECT_EQ(lines_of(first + "\r\nc\n" + across + "\nd", ctrl_z),
              (Lines{first, "c", across, "d"}));
    EXPECT_EQ(lines_of("x\n" + across + "\r\n\r\ne", ctrl_z), (Lines{"x", across, "", "e"}));
  }
}

}  // namespace
}  // namespace vorel2
