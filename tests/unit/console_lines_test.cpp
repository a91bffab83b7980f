// The console lines of the passes: a statement's one-line text and a
// pass's heading.

#include "base/console_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorel2 {
namespace {

// Each separator belongs to one piece: ": " follows a label even when nothing else comes, a space
// precedes the first operand and ", " the second. That is why SR0 with only a second operand gives
// "SR0, s01". The comment is appended as it stands, with its own semicolon and no added space.
TEST(StatementText, JoinsThePresentPiecesWithTheirSeparators) {
  struct Case {
    std::string label, instruction, operand1, operand2, comment, expected;
  };
  const std::vector<Case> cases = {
      {"loop", "LOAD", "s00", "05", "; start", "loop: LOAD s00, 05; start"},
      {"here", "", "", "", "", "here: "},
      {"", "", "", "", "; only a comment", "; only a comment"},
      {"", "", "", "", "", ""},
      {"", "RETURN", "", "", "", "RETURN"},
      {"", "RETURN", "", "", ";done", "RETURN;done"},
      {"", "JUMP", "NZ", "loop", "", "JUMP NZ, loop"},
      {"", "SR0", "", "s01", "", "SR0, s01"},  // a second operand without a first
      {"x", "", "", "", ";c", "x: ;c"},
      {"", "ADD", "s00", "s01, s02", "", "ADD s00, s01, s02"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected,
              statement_text(c.label, c.instruction, c.operand1, c.operand2, c.comment));
  }
}

TEST(PassHeading, IsAnEmptyLineTheHeadingAndAnEmptyLine) {
  std::string out;
  TextWriter console = TextWriter::capture(&out);
  write_pass_heading(console, "PASS 2 - Testing Instructions");
  // Flushed before out is compared, so the result does not depend on when the writer passes its
  // text on.
  console.flush();
  EXPECT_EQ("\nPASS 2 - Testing Instructions\n\n", out);
}

}  // namespace
}  // namespace vorel2
