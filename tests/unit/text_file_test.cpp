// Text files and the console: number items, files written with CR LF, the
// line reader with its Ctrl-Z, NUL, CR and LF rules, and why opening or
// removing a file fails.

#include "base/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "os/os.h"
#include "temp_dir.h"

namespace vorel2 {
namespace {

using namespace std::string_literals;

TEST(WriteNumber, NumberItemCarriesSignPositionAndOneTrailingBlank) {
  const std::vector<std::pair<long, std::string>> cases = {
      {0, " 0 "},
      {300, " 300 "},
      {262143, " 262143 "},
      {-3, "-3 "},
  };
  for (const auto& [value, expected] : cases) {
    std::string out;
    TextWriter console = TextWriter::capture(&out);
    console.write_number(value);
    console.flush();
    EXPECT_EQ(expected, out) << "value " << value;
  }
}

TEST(WriteNumber, MixedLineHasTwoBlanksOnEachSideAndNumberLineEnds) {
  std::string out;
  TextWriter console = TextWriter::capture(&out);
  console.write_text("        Assembler supports a maximum of ");
  console.write_number(300);
  console.write_line(" constant labels.");
  console.write_text("err number = ");
  console.write_number_line(62);
  console.write_line("");
  console.flush();
  EXPECT_EQ(
      "        Assembler supports a maximum of  300  constant labels.\n"
      "err number =  62 \n"
      "\n",
      out);
}

// Files in a fresh temporary directory, removed afterwards.
class TextFileTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return (dir_.path() / name).string(); }

  std::string make_file(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path(name), std::ios::binary);
    out << bytes;
    return path(name);
  }

  std::string contents(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Every line that read_line gives until at_end.
  std::vector<std::string> read_lines(const std::string& bytes) const {
    InputFile file = InputFile::open_for_reading(make_file("in.txt", bytes));
    std::vector<std::string> lines;
    while (!file.at_end()) lines.push_back(file.read_line());
    return lines;
  }

  TempDir dir_{"vorel2-text"};
};

TEST_F(TextFileTest, WrittenLinesEndInCrLfAndNothingFollowsTheLast) {
  TextWriter file = TextWriter::open_for_writing(path("out.txt"));
  file.write_line("");
  file.write_text("a");
  file.write_text("b");
  file.write_line("c");
  file.write_number_line(5);
  file.close();
  EXPECT_EQ("\r\nabc\r\n 5 \r\n", contents("out.txt"));
}

TEST_F(TextFileTest, EmptyLineAloneIsTheTwoBytesCrLf) {
  TextWriter file = TextWriter::open_for_writing(path("out.txt"));
  file.write_line("");
  file.close();
  EXPECT_EQ("\r\n", contents("out.txt"));
}

TEST_F(TextFileTest, OpeningForWritingReplacesAnExistingFile) {
  make_file("out.txt", "a much longer earlier content\r\nsecond line\r\n");
  TextWriter file = TextWriter::open_for_writing(path("out.txt"));
  file.write_line("new");
  file.close();
  EXPECT_EQ("new\r\n", contents("out.txt"));
}

TEST_F(TextFileTest, NothingWrittenGivesAnEmptyFile) {
  TextWriter file = TextWriter::open_for_writing(path("out.txt"));
  file.close();
  EXPECT_TRUE(std::filesystem::exists(path("out.txt")));
  EXPECT_EQ("", contents("out.txt"));
}

TEST_F(TextFileTest, LongLinesAreWrittenAndReadBackWhole) {
  for (std::size_t length : {std::size_t{1000}, std::size_t{70000}, std::size_t{200000}}) {
    std::string line;
    for (std::size_t i = 0; i < length; ++i) line.push_back(static_cast<char>('0' + i % 10));
    {
      TextWriter file = TextWriter::open_for_writing(path("long.txt"));
      file.write_line(line);
      file.write_line("next");
      file.close();
    }
    ASSERT_EQ(line + "\r\nnext\r\n", contents("long.txt")) << "length " << length;
    InputFile in = InputFile::open_for_reading(path("long.txt"));
    EXPECT_EQ(line, in.read_line()) << "length " << length;
    EXPECT_EQ("next", in.read_line());
    EXPECT_TRUE(in.at_end());
  }
}

TEST_F(TextFileTest, EveryByteArrivesInOrderWhileTheWriterTakesItsLargeBuffer) {
  // A writer starts with a small buffer and takes a large one once it has
  // filled it: lines, blanks, texts longer than either buffer and room()
  // handed out on both sides of that change must all arrive whole and in
  // order.
  std::string expected;
  {
    TextWriter file = TextWriter::open_for_writing(path("big.txt"));
    for (std::size_t i = 0; expected.size() < (5u << 20); ++i) {
      std::string text(i % 97, static_cast<char>('a' + i % 26));
      if (i % 1000 == 999) text.assign((i % 3 + 1) * 700000, static_cast<char>('A' + i % 26));
      if (i % 11 == 0) {
        std::size_t blanks = i % 1000 == 495 ? 1500000 : i * 37 % 3000;
        file.write_blanks(blanks);
        expected.append(blanks, ' ');
      }
      if (i % 7 == 0 && text.size() < 97) {
        char* at = file.room(text.size() + 1);
        ASSERT_NE(nullptr, at) << "record " << i;
        std::memcpy(at, text.data(), text.size());
        at[text.size()] = '|';
        expected += text + "|";
      } else {
        file.write_line(text);
        expected += text + "\r\n";
      }
    }
    file.close();
  }
  EXPECT_TRUE(contents("big.txt") == expected);
}

TEST_F(TextFileTest, ReadLineEndsAtCrTakesLfAfterItKeepsLoneLfAndDropsNul) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb\n", {"a\nb\n"}},          // a LF without a CR is text
      {"a\r\n\r\nb", {"a", "", "b"}},  // an empty line, and no final end
      {"a\n\rb", {"a\n", "b"}},        // LF CR: the LF belongs to the line
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\0b\r\n\0\r\n"s, {"ab", ""}},  // NUL bytes are dropped
      {"\0\0\0"s, {""}},
      {"A\x1A"
       "B\r\nC\r\n",
       {"A"}},  // Ctrl-Z ends the file
      {"a\r\x1A"
       "b",
       {"a"}},
      {"\r", {""}},
      {"last", {"last"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.lines, read_lines(c.bytes)) << "bytes \"" << c.bytes << "\"";
  }
}

TEST_F(TextFileTest, ReadLineWithSkipLeavesOutTheFirstCharactersAfterDroppingNul) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"    ADDRESS-3FF\r\n      LABEL-\r\n", {"3FF", ""}},
      {"short\r\n\r\n", {"", ""}},  // shorter than the skip
      {"12345678901\0"
       "2x\r\n"s,
       {"x"}},  // the NUL is not counted
      {"123456789012" + std::string(40, 'c') + "\0\r\n", {std::string(40, 'c')}},
      {"123456789012ab\x1A"
       "cd\r\n",
       {"ab"}},                        // Ctrl-Z ends the file
      {"123456789012last", {"last"}},  // no CR at all
  };
  for (const Case& c : cases) {
    InputFile file = InputFile::open_for_reading(make_file("in.txt", c.bytes));
    std::vector<std::string> lines;
    std::string line;
    while (!file.at_end()) {
      file.read_line(line, 12);
      lines.push_back(line);
    }
    EXPECT_EQ(c.lines, lines) << "bytes \"" << c.bytes << "\"";
  }
  // Lines that run across the end of a fill.
  std::string bytes;
  std::vector<std::string> expected;
  for (int i = 0; bytes.size() < 3 * InputFile::kBufferSize; ++i) {
    std::string value(static_cast<std::size_t>(i % 37), static_cast<char>('a' + i % 26));
    bytes += "  OP2 VALUE-" + value + "\r\n";
    expected.push_back(value);
  }
  InputFile file = InputFile::open_for_reading(make_file("long.txt", bytes));
  std::string line;
  for (const std::string& value : expected) {
    file.read_line(line, 12);
    ASSERT_EQ(value, line);
  }
  EXPECT_TRUE(file.at_end());
}

TEST_F(TextFileTest, NulAndCtrlZAreSeenInEveryPlaceOfALine) {
  // Lines are scanned for NUL and Ctrl-Z eight bytes at a time, so every
  // length and place counts, the few bytes after the last full word included.
  for (std::size_t length = 1; length <= 40; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      std::string line(length, 'x');
      line[at] = '\0';
      std::string without_nul = line;
      without_nul.erase(at, 1);
      EXPECT_EQ(std::vector<std::string>({without_nul, "next"}), read_lines(line + "\r\nnext\r\n"))
          << "NUL at " << at << " of " << length;
      line[at] = '\x1A';
      std::vector<std::string> before_ctrl_z;
      if (at > 0) before_ctrl_z.push_back(line.substr(0, at));
      EXPECT_EQ(before_ctrl_z, read_lines(line + "\r\nnext\r\n"))
          << "Ctrl-Z at " << at << " of " << length;
    }
  }
}

TEST_F(TextFileTest, ReadLinesKeepsEveryLineOfARecordInViewAcrossFillsAndGrowth) {
  // Records of three lines, the values long enough that records straddle
  // every fill, and one record longer than the whole buffer.
  constexpr std::size_t kFill = InputFile::kBufferSize;
  std::string bytes;
  std::vector<std::string> values;
  for (std::size_t i = 0; bytes.size() < 3 * kFill; ++i) {
    std::string value(i % 1000, static_cast<char>('a' + i % 26));
    if (i == 7) value = std::string(kFill + 10, 'L');
    bytes += "  OP1 VALUE-" + value + "\r\n";
    values.push_back(value);
  }
  while (values.size() % 3 != 0) {
    bytes += "  OP1 VALUE-end\r\n";
    values.push_back("end");
  }
  InputFile file = InputFile::open_for_reading(make_file("records.txt", bytes));
  for (std::size_t r = 0; r < values.size(); r += 3) {
    std::string_view record[3];
    file.read_lines(record, 12);
    for (std::size_t k = 0; k < 3; ++k) ASSERT_EQ(values[r + k], record[k]) << "line " << r + k;
  }
  EXPECT_TRUE(file.at_end());
}

TEST_F(TextFileTest, ReadLinesFindsEveryLineEndWhereverItFallsInARecord) {
  // Records are swept for their CRs many bytes at a time: lines of every
  // length from 0 to 40, ended by CR LF or a lone CR, some holding a lone
  // LF, read in records of 1 to 16 lines with and without a skip.
  std::string bytes;
  std::vector<std::string> expected;
  for (std::size_t i = 0; expected.size() < 5000; ++i) {
    std::string line(i * 7 % 41, static_cast<char>('a' + i % 26));
    if (i % 5 == 1 && line.size() >= 2) line[line.size() / 2] = '\n';  // not first: CR LF
    bytes += line + (i % 3 == 0 ? "\r" : "\r\n");
    expected.push_back(line);
  }
  for (std::size_t skip : {std::size_t{0}, std::size_t{3}}) {
    InputFile file = InputFile::open_for_reading(make_file("mix.txt", bytes + "last\r\n"));
    std::size_t next = 0;
    for (std::size_t count = 1; next + count <= expected.size(); count = count % 16 + 1) {
      std::string_view record[16];
      file.read_lines(std::span(record, count), skip);
      for (std::size_t i = 0; i < count; ++i, ++next) {
        std::string_view want = expected[next];
        want.remove_prefix(std::min(skip, want.size()));
        ASSERT_EQ(want, record[i]) << "line " << next << ", skip " << skip;
      }
    }
  }
}

TEST_F(TextFileTest, ReadLinesCleansEachLineOfARecordAndStopsAtCtrlZ) {
  std::string_view record[3];
  InputFile nul = InputFile::open_for_reading(make_file("nuls.txt", "a\0b\r\n\0\r\nc\0\0\r\n"s));
  nul.read_lines(record, 0);
  EXPECT_EQ("ab", record[0]);
  EXPECT_EQ("", record[1]);
  EXPECT_EQ("c", record[2]);
  EXPECT_TRUE(nul.at_end());

  // The file ends at the Ctrl-Z: the third line of the record has nothing.
  InputFile z = InputFile::open_for_reading(make_file("z.txt", "one\r\ntw\x1Ao\r\nthree\r\n"));
  try {
    z.read_lines(record, 0);
    ADD_FAILURE() << "a record cut by Ctrl-Z was read whole";
  } catch (const FatalError& e) {
    EXPECT_EQ(FatalCode::kInputPastEndOfFile, e.code);
  }
  InputFile z2 = InputFile::open_for_reading(make_file("z2.txt", "one\r\ntw\x1Ao\r\n"));
  z2.read_lines(std::span(record, 2), 0);
  EXPECT_EQ("one", record[0]);
  EXPECT_EQ("tw", record[1]);
  EXPECT_TRUE(z2.at_end());
}

TEST_F(TextFileTest, CrAtTheEndOfABufferStillSwallowsTheLfThatFollows) {
  // A CR LF split across two fills must still be one line end.
  constexpr std::size_t kFill = InputFile::kBufferSize;
  for (std::size_t before : {kFill - 1, kFill - 2, kFill}) {
    std::string first(before, 'a');
    std::vector<std::string> lines = read_lines(first + "\r\nb\r\n");
    ASSERT_EQ(2u, lines.size()) << "line of " << before;
    EXPECT_EQ(first, lines[0]);
    EXPECT_EQ("b", lines[1]);
  }
  std::vector<std::string> lines = read_lines(std::string(kFill, 'x') +
                                              "\x1A"
                                              "after");
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ(kFill, lines[0].size());
}

TEST_F(TextFileTest, AtEndIsTrueAtTheEndAndBeforeCtrlZ) {
  InputFile file = InputFile::open_for_reading(make_file("z.txt",
                                                         "ab\x1A"
                                                         "cd"));
  EXPECT_FALSE(file.at_end());
  EXPECT_EQ('a', file.read_char());
  EXPECT_EQ('b', file.read_char());
  EXPECT_TRUE(file.at_end());
  EXPECT_TRUE(file.at_end());  // asking does not consume the Ctrl-Z

  InputFile empty = InputFile::open_for_reading(make_file("empty.txt", ""));
  EXPECT_TRUE(empty.at_end());
}

TEST_F(TextFileTest, ReadCharGivesEveryByteIncludingLineEndsAndNul) {
  InputFile file = InputFile::open_for_reading(make_file("c.txt", "\r\n\0\t\xFF"s));
  std::string seen;
  while (!file.at_end()) seen.push_back(file.read_char());
  EXPECT_EQ("\r\n\0\t\xFF"s, seen);
}

TEST_F(TextFileTest, ReadingWithNothingLeftIsInputPastEndOfFile) {
  for (const std::string& bytes : {""s, "\x1A"s,
                                   "\x1A"
                                   "more"s}) {
    InputFile chars = InputFile::open_for_reading(make_file("e.txt", bytes));
    try {
      chars.read_char();
      ADD_FAILURE() << "read_char did not fail on \"" << bytes << "\"";
    } catch (const FatalError& e) {
      EXPECT_EQ(FatalCode::kInputPastEndOfFile, e.code);
    }
    InputFile lines = InputFile::open_for_reading(make_file("e.txt", bytes));
    try {
      lines.read_line();
      ADD_FAILURE() << "read_line did not fail on \"" << bytes << "\"";
    } catch (const FatalError& e) {
      EXPECT_EQ(FatalCode::kInputPastEndOfFile, e.code);
    }
  }
  InputFile one = InputFile::open_for_reading(make_file("one.txt", "x\r\n"));
  EXPECT_EQ("x", one.read_line());
  EXPECT_TRUE(one.at_end());
  try {
    one.read_line();
    ADD_FAILURE() << "read_line after the last line did not fail";
  } catch (const FatalError& e) {
    EXPECT_EQ(FatalCode::kInputPastEndOfFile, e.code);
  }
}

// The code of the refusal, or 0 when the file opens.
int open_failure(const std::string& name) {
  try {
    InputFile::open_for_reading(name);
  } catch (const FatalError& e) {
    return code_number(e.code);
  }
  return 0;
}

TEST_F(TextFileTest, OpeningForReadingReportsWhyItFailed) {
  make_file("file.txt", "x");
  std::filesystem::create_directory(path("dir"));
  const std::pair<std::string, FatalCode> cases[] = {
      {"missing.dvl", FatalCode::kFileNotFound},
      {"nodir/prog.dvl", FatalCode::kPathNotFound},
      {"file.txt/prog.dvl", FatalCode::kPathNotFound},   // a file used as a folder
      {"dir", FatalCode::kPathFileAccessError},          // a folder as the file
      {std::string(300, 'a'), FatalCode::kBadFileName},  // a name the system refuses
  };
  for (const auto& [name, code] : cases) {
    EXPECT_EQ(code_number(code), open_failure(path(name))) << name;
  }
  EXPECT_EQ(0, open_failure(path("file.txt")));
}

TEST_F(TextFileTest, DeleteFileRemovesAFileAndPassesOverAMissingOne) {
  make_file("old.log", "x");
  EXPECT_TRUE(os::delete_file(path("old.log")));
  EXPECT_FALSE(std::filesystem::exists(path("old.log")));
  EXPECT_FALSE(os::delete_file(path("old.log")));
  EXPECT_FALSE(os::delete_file(path("never.log")));
}

}  // namespace
}  // namespace vorel2
