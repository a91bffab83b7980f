// Cutting a source line into label, instruction, operands and comment, and
// reading source lines character by character.

#include "source/source_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "base/text_file.h"
#include "model/statement_record.h"
#include "source/pass1_read_source.h"
#include "temp_dir.h"

namespace vorel2 {
namespace {

using namespace std::string_literals;

// Rows fill these members by position: the source line first, then the five expected fields in the
// order they stand in a line. They are std::string so that a row built from a literal with the s
// suffix keeps its NUL bytes; a plain literal would be cut at the first one.
struct SplitCase {
  std::string line, label, instruction, operand1, operand2, comment;
};

// Splits one line and compares every field, the ones that must stay empty included. The checks are
// EXPECT, so one wrong field does not hide the others or stop the remaining rows.
void expect_split(const SplitCase& c) {
  StatementView r = split_statement(c.line);
  // All rows fail at the same source lines below; the trace adds the text of the row to each
  // message.
  SCOPED_TRACE("line \"" + c.line + "\"");
  EXPECT_EQ(c.label, r.label);
  EXPECT_EQ(c.instruction, r.instruction);
  EXPECT_EQ(c.operand1, r.operand1);
  EXPECT_EQ(c.operand2, r.operand2);
  EXPECT_EQ(c.comment, r.comment);
  // Pass 1 sets nothing else.
  EXPECT_EQ("", r.address);
  EXPECT_EQ("", r.formatted);
  EXPECT_EQ("", r.logformat);
  EXPECT_EQ("", r.op1_value);
  EXPECT_EQ("", r.op2_value);
}

// The comment is taken off before the label is looked for: in "a;b:c" the colon lies behind the
// semicolon, so "a" is an instruction and there is no label.
TEST(SplitStatement, TheFieldsOfTypicalLines) {
  const std::vector<SplitCase> cases = {
      {"loop: LOAD s00, 05 ; start", "loop", "LOAD", "s00", "05", "; start"},
      {"     RETURN", "", "RETURN", "", "", ""},
      {"; only a comment", "", "", "", "", "; only a comment"},
      {"here:", "here", "", "", "", ""},
      {"JUMP NZ,loop", "", "JUMP", "NZ", "loop", ""},
      {"LOAD\ts01,s02", "", "LOAD", "s01", "s02", ""},
      {"ADD s00, s01, s02", "", "ADD", "s00", "s01, s02", ""},
      {"a;b:c", "", "a", "", "", ";b:c"},
      {"x : y z", "x", "y", "z", "", ""},
      {"load s00,0a", "", "load", "s00", "0a", ""},
  };
  for (const SplitCase& c : cases) expect_split(c);
}

// A colon with nothing before it gives an empty label, the same result as no colon. A comma
// separates operands only once an instruction has ended, so alone it is ordinary instruction text.
TEST(SplitStatement, EmptyAndBlankLinesGiveEmptyFields) {
  const std::vector<SplitCase> cases = {
      {"", "", "", "", "", ""},        {"   ", "", "", "", "", ""}, {"\t\t", "", "", "", "", ""},
      {" \t \t ", "", "", "", "", ""}, {":", "", "", "", "", ""},   {" : ", "", "", "", "", ""},
      {",", "", ",", "", "", ""},  // a lone comma is the instruction
  };
  for (const SplitCase& c : cases) expect_split(c);
}

// The first semicolon starts the comment, and later semicolons, commas and colons in it cut
// nothing.
TEST(SplitStatement, CommentIsKeptWhole) {
  const std::vector<SplitCase> cases = {
      {"RETURN ; done   ", "", "RETURN", "", "", "; done   "},  // trailing blanks stay
      {"LOAD s00, 01   \t;c", "", "LOAD", "s00", "01", ";c"},   // blanks before ";" go
      {";", "", "", "", "", ";"},
      {"lbl:;c", "lbl", "", "", "", ";c"},
      {";a;b, c: d\t", "", "", "", "", ";a;b, c: d\t"},
      {"  ;\t indented", "", "", "", "", ";\t indented"},
  };
  for (const SplitCase& c : cases) expect_split(c);
}

// Only the first colon counts: "a:b:c" leaves "b:c", which has no blank and so is the instruction
// whole. Blanks around a label go, but those inside it stay.
TEST(SplitStatement, LabelIsTheTextBeforeTheFirstColon) {
  const std::vector<SplitCase> cases = {
      {"\tlabel\t:\tRETURN\tZ", "label", "RETURN", "Z", "", ""},
      {"a:b:c", "a", "b:c", "", "", ""},
      {"my label: x", "my label", "x", "", "", ""},  // judged by pass 2, not here
      {":RETURN", "", "RETURN", "", "", ""},
      {"Loop:load S0a, 3f", "Loop", "load", "S0a", "3f", ""},  // no case change
  };
  for (const SplitCase& c : cases) expect_split(c);
}

// Without a comma, everything after the instruction is the first operand: "x y z w" gives "x" and
// "y z w". In "LOAD,s00" no blank or tab ends the instruction, so the comma stays in it.
TEST(SplitStatement, InstructionEndsAtTheFirstBlankOrTab) {
  const std::vector<SplitCase> cases = {
      {"LOAD\t s00", "", "LOAD", "s00", "", ""},
      {"LOAD \ts00", "", "LOAD", "s00", "", ""},
      {"ENABLE  INTERRUPT", "", "ENABLE", "INTERRUPT", "", ""},
      {"x y z w", "", "x", "y z w", "", ""},
      {"LOAD,s00", "", "LOAD,s00", "", "", ""},
      {"RETURN\t", "", "RETURN", "", "", ""},
  };
  for (const SplitCase& c : cases) expect_split(c);
}

// The second operand is all that follows the first comma, so "ADD a,,b" gives "a" and ",b". The
// first may be empty while the second is not, as in "JUMP , loop".
TEST(SplitStatement, OperandsAreCutAtTheFirstCommaAndTrimmed) {
  const std::vector<SplitCase> cases = {
      {"LOAD\t\ts00 ,\t05\t", "", "LOAD", "s00", "05", ""},
      {"JUMP , loop", "", "JUMP", "", "loop", ""},
      {"SR0 ,s01", "", "SR0", "", "s01", ""},
      {"LOAD s01,", "", "LOAD", "s01", "", ""},
      {"LOAD s01, ", "", "LOAD", "s01", "", ""},
      {"LOAD s00\t,05", "", "LOAD", "s00", "05", ""},
      {"OUTPUT s00, ( s05 )", "", "OUTPUT", "s00", "( s05 )", ""},
      {"ADD a,,b", "", "ADD", "a", ",b", ""},
  };
  for (const SplitCase& c : cases) expect_split(c);
}

// NUL and vertical tab count as text. The literals are broken after \0 because an octal escape
// takes up to three digits: "\000" in one piece would be a single NUL instead of a NUL and two
// zeros.
TEST(SplitStatement, OnlyBlanksAndTabsAreTrimmed) {
  const std::vector<SplitCase> cases = {
      {"\0LOAD s00, 01"s, "", "\0LOAD"s, "s00", "01", ""},
      {"LO\0AD s\0"
       "00, 0\0"
       "1 ;c\0"s,
       "", "LO\0AD"s,
       "s\0"
       "00"s,
       "0\0"
       "1"s,
       ";c\0"s},
      {"\vRETURN", "", "\vRETURN", "", "", ""},
  };
  for (const SplitCase& c : cases) expect_split(c);
}

// Source files in a fresh temporary directory, removed afterwards.
class SourceLineTest : public ::testing::Test {
 protected:
  // Every line that read_source_line gives until the file is at its end.
  std::vector<std::string> lines_of(const std::string& bytes) {
    std::string name = (dir_.path() / "prog.dvl").string();
    {
      // Binary mode keeps CR and LF exactly as given on every system. The inner scope closes the
      // stream, so the bytes are in the file before it is opened for reading.
      std::ofstream out(name, std::ios::binary | std::ios::trunc);
      out << bytes;
    }
    InputFile file = InputFile::open_for_reading(name);
    std::vector<std::string> lines;
    // Reads before asking for the end, so the bytes must hold at least one line; with none,
    // read_source_line throws FatalError.
    do {
      lines.push_back(read_source_line(file));
    } while (!file.at_end());
    return lines;
  }

  // GoogleTest builds a new fixture object for each test, so no test sees the files of another.
  TempDir dir_{"vorel2-source"};
};

TEST_F(SourceLineTest, LineEndsOfEveryKind) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  // CR and LF each end a line by themselves, unlike in InputFile::read_line, which takes CR LF as
  // one end. A line end that closes the file starts no further empty line: "\r" gives one line,
  // not two.
  const std::vector<Case> cases = {
      // CR LF: the LF is read on its own as a line and removed.
      {"a\r\nb\r\n", {"a", "", "b", ""}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "", "b"}},  // no final line end
      {"a\rb", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"last", {"last"}},
      {"\n\nx\n", {"", "", "x"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\r", {""}},
      {"a\0b\n"s, {"a\0b"s}},  // NUL bytes stay in a source line
      {" \t \r\n", {" \t ", ""}},
      {"A\x1A"
       "B\r\n",
       {"A"}},  // Ctrl-Z ends the file
      {"A\r\n\x1A"
       "B",
       {"A", ""}},
      {"A\r\x1A", {"A"}},
  };
  // The literals with Ctrl-Z are broken after \x1A because a hex escape would take a following "B"
  // as another digit.
  for (const Case& c : cases) {
    EXPECT_EQ(c.lines, lines_of(c.bytes)) << "bytes \"" << c.bytes << "\"";
  }
}

TEST_F(SourceLineTest, EveryLineEndAndCtrlZIsSeenWhereverItFalls) {
  // Source lines are searched many bytes at a time: a CR, a LF or a Ctrl-Z
  // at every place of lines of 0 to 40 characters ends the line there.
  for (std::size_t length = 0; length <= 40; ++length) {
    std::string line(length, 'k');
    EXPECT_EQ((std::vector<std::string>{line, "next"}), lines_of(line + "\rnext")) << length;
    EXPECT_EQ((std::vector<std::string>{line, "next"}), lines_of(line + "\nnext")) << length;
    // (A file that begins with Ctrl-Z has no line at all.)
    if (length > 0) {
      EXPECT_EQ((std::vector<std::string>{line}), lines_of(line + "\x1A"
                                                                  "next\n"))
          << length;
    }
  }
}

TEST_F(SourceLineTest, LongLineAcrossTheReadBufferIsOneLine) {
  constexpr std::size_t kFill = InputFile::kBufferSize;
  std::string line;
  // The changing letters make a piece lost, repeated or moved at a refill visible.
  for (std::size_t i = 0; i < kFill + kFill / 4; ++i)
    line.push_back(static_cast<char>('a' + i % 26));
  EXPECT_EQ((std::vector<std::string>{line, "x"}), lines_of(line + "\nx"));
  // A line end or a Ctrl-Z just before, at and after the end of a fill.
  for (std::size_t before : {kFill - 1, kFill, kFill + 1}) {
    std::string first(before, 'a');
    EXPECT_EQ((std::vector<std::string>{first, "b"}), lines_of(first + "\nb")) << before;
    EXPECT_EQ((std::vector<std::string>{first, ""}), lines_of(first + "\r\n")) << before;
    EXPECT_EQ((std::vector<std::string>{first}), lines_of(first + "\x1A"
                                                                  "b\n"))
        << before;
  }
  std::string thousand(1000, 'k');
  EXPECT_EQ((std::vector<std::string>{thousand, ""}), lines_of(thousand + "\r\n"));
}

TEST_F(SourceLineTest, StatementsKeepTheirTextAndLineWhereverTheReadBufferEnds) {
  // Lines of 1 to 97 characters with CR LF, lone CR, lone LF and empty
  // lines between them: over three buffers' worth, every line end falls at
  // the end of a fill somewhere, the view of a line stays intact and the
  // physical line numbers count on.
  std::string bytes;
  std::vector<std::pair<int, std::string>> expected;
  int physical = 1;
  for (int i = 0; bytes.size() < 3 * InputFile::kBufferSize; ++i) {
    std::string line = std::to_string(i) + std::string(static_cast<std::size_t>(i % 97), 'x');
    if (i % 3 == 1) line = std::string(static_cast<std::size_t>(i % 5), ' ') + "; " + line;
    if (i % 7 == 2) line = "\t";
    expected.emplace_back(physical, line);
    const char* const ends[] = {"\r\n", "\r", "\n", "\r\n\r\n"};
    std::string end = ends[i % 4];
    bytes += line + end;
    physical += i % 4 == 3 ? 2 : 1;
  }
  std::string name = (dir_.path() / "long.dvl").string();
  std::ofstream(name, std::ios::binary) << bytes;
  InputFile file = InputFile::open_for_reading(name);
  SourceStatements statements(file);
  std::string_view line;
  int number = 0;
  std::vector<std::pair<int, std::string>> seen;
  while (statements.next(line, number)) seen.emplace_back(number, std::string(line));
  EXPECT_EQ(seen, expected);

  // Passing over the lines of a comment alone keeps the others and their
  // numbers.
  std::vector<std::pair<int, std::string>> statements_only;
  for (const auto& entry : expected) {
    if (!comment_alone(entry.second)) statements_only.push_back(entry);
  }
  InputFile skimmed = InputFile::open_for_reading(name);
  SourceStatements without_comments(skimmed);
  without_comments.pass_over_comments();
  seen.clear();
  while (without_comments.next(line, number)) seen.emplace_back(number, std::string(line));
  EXPECT_EQ(seen, statements_only);
  EXPECT_TRUE(without_comments.any_line());

  // Lines of a comment alone taken apart, a few at a time, and the others
  // by next(): every line in order, a comment line as its part from the ';',
  // and none with a NUL taken apart (only next() takes such a line).
  std::string with_nuls;
  std::vector<std::string> in_order;
  for (std::size_t i = 0; with_nuls.size() < 3 * InputFile::kBufferSize; ++i) {
    std::string line =
        i % 3 == 0 ? "  ; c" + std::to_string(i) : "LOAD s00, 0" + std::to_string(i % 10);
    if (i % 11 == 5) line = "; n\0"s + std::to_string(i);
    if (i % 13 == 7) line = " \t ";
    const char* const ends[] = {"\r\n", "\r", "\n", "\r\n\r\n"};
    with_nuls += line + ends[i % 4];
    if (!comment_alone(line)) {
      in_order.push_back(line);
    } else {
      in_order.push_back(line.substr(std::min(line.find(';'), line.size())));
    }
  }
  std::ofstream(name, std::ios::binary | std::ios::trunc) << with_nuls;
  InputFile apart = InputFile::open_for_reading(name);
  SourceStatements comments_apart(apart);
  std::vector<std::string> taken;
  std::size_t taken_apart = 0;
  for (;;) {
    std::string_view comments[3];
    if (std::size_t n = comments_apart.next_comments(comments, 3); n > 0) {
      for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(comments[i].find('\0'), std::string_view::npos) << comments[i];
        taken.emplace_back(comments[i]);
      }
      taken_apart += n;
      continue;
    }
    if (!comments_apart.next(line, number)) break;
    taken.push_back(comment_alone(line)
                        ? std::string(line.substr(std::min(line.find(';'), line.size())))
                        : std::string(line));
  }
  EXPECT_EQ(taken, in_order);
  EXPECT_GT(taken_apart, in_order.size() / 4);

  // A CR as the last byte of the first fill, and around it.
  for (std::size_t size :
       {InputFile::kBufferSize - 2, InputFile::kBufferSize - 1, InputFile::kBufferSize}) {
    std::string first(size, 'a');
    std::ofstream(name, std::ios::binary | std::ios::trunc) << first << "\r\nb\r\n";
    InputFile again = InputFile::open_for_reading(name);
    SourceStatements two(again);
    std::vector<std::string> texts;
    while (two.next(line, number)) texts.emplace_back(line);
    EXPECT_EQ(texts, (std::vector<std::string>{first, "b"})) << size;
  }
}

TEST_F(SourceLineTest, ReadingResumesAtTheLineOfAnOffsetInAnyOrder) {
  // Lines across several fills of the buffer, some with a NUL, in every
  // line end; then each line again from its offset, forwards and back, near
  // and far, with the comment lines taken apart where they are clean and
  // buffered.
  std::string bytes;
  for (std::size_t i = 0; bytes.size() < 3 * InputFile::kBufferSize; ++i) {
    std::string line =
        i % 4 == 0 ? "; c" + std::to_string(i) : "LOAD s00, 0" + std::to_string(i % 10);
    if (i % 9 == 4) line = "; n\0"s + std::to_string(i);
    const char* const ends[] = {"\r\n", "\r", "\n", "\r\n\r\n"};
    bytes += line + ends[i % 4];
  }
  std::string name = (dir_.path() / "resume.dvl").string();
  std::ofstream(name, std::ios::binary) << bytes;
  struct Seen {
    std::uint64_t offset;
    int number;
    std::string text;
  };
  std::vector<Seen> seen;
  {
    InputFile file = InputFile::open_for_reading(name);
    SourceStatements statements(file);
    std::string_view line;
    int number = 0;
    while (statements.next(line, number))
      seen.push_back({statements.line_offset(), number, std::string(line)});
  }
  ASSERT_GT(seen.size(), 1000u);
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < seen.size(); i += 7) order.push_back(i);
  for (std::size_t i = seen.size(); i-- > 0;) order.push_back(i);
  for (std::size_t i = 0; i + 1 < seen.size(); i += 5) order.push_back(i + 1), order.push_back(i);
  InputFile file = InputFile::open_for_reading(name);
  SourceStatements statements(file);
  std::size_t taken_apart = 0;
  for (std::size_t i : order) {
    const Seen& want = seen[i];
    ASSERT_TRUE(statements.resume_at(want.offset, want.number));
    std::string_view comment;
    if (statements.next_comments(&comment, 1) == 1) {
      EXPECT_EQ(std::string(comment), want.text) << i;
      EXPECT_EQ(comment.find('\0'), std::string_view::npos) << i;
      ++taken_apart;
      continue;
    }
    std::string_view line;
    int number = 0;
    ASSERT_TRUE(statements.next(line, number)) << i;
    EXPECT_EQ(number, want.number) << i;
    EXPECT_EQ(std::string(line), want.text) << i;
  }
  EXPECT_GT(taken_apart, order.size() / 8);
}

TEST_F(SourceLineTest, NothingLeftIsInputPastEndOfFile) {
  for (const std::string& bytes : {""s, "\x1A"s,
                                   "\x1A"
                                   "LOAD s00, 01\r\n"s}) {
    std::string name = (dir_.path() / "empty.dvl").string();
    {
      std::ofstream out(name, std::ios::binary | std::ios::trunc);
      out << bytes;
    }
    // Opened outside the try, so a FatalError from opening is not mistaken for the expected one
    // from reading.
    InputFile file = InputFile::open_for_reading(name);
    try {
      read_source_line(file);
      ADD_FAILURE() << "no fatal condition for \"" << bytes << "\"";
    } catch (const FatalError& e) {
      // Other failures, such as a missing file, are FatalError too, so the code is checked and not
      // just the type.
      EXPECT_EQ(FatalCode::kInputPastEndOfFile, e.code);
    }
  }
}

}  // namespace
}  // namespace vorel2
