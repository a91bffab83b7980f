/*
 * Checks the exact text a DiagnosticPrinter writes in its gcc and github styles, and the caret
 * line on its own. The fixture supplies source lines from a small map and captures the output in a
 * string, so no file is read. The gcc style gives one line per message and note, then the source
 * line and caret; the github style puts everything on a single line.
 */
#include "asm/diagnostic_printer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vorel2 {
namespace {

class PrinterTest : public ::testing::Test {
 protected:
  std::string print(DiagnosticsFormat format, const Diagnostic& diagnostic,
                    const std::string& file = "src/pwm.dvl") {
    std::string text;
    TextWriter out = TextWriter::capture(&text);
    // The printer asks for a source line by number through this callback, and nullopt means there
    // is no such line. The returned view points into the fixture's map, which outlives the
    // printer.
    DiagnosticPrinter printer(
        format, file,
        [this](int line) -> std::optional<std::string_view> {
          auto it = lines_.find(line);
          if (it == lines_.end()) return std::nullopt;
          return it->second;
        },
        out);
    printer.print(diagnostic);
    // The writer buffers its output, so the string is complete only after the flush.
    out.flush();
    return text;
  }

  std::map<int, std::string> lines_ = {{12, "\tJUMP tock ; wait"}, {3, "x: LOAD s00, 1"}};
};

Diagnostic unknown_label() {
  Diagnostic d;
  d.line = 12;
  d.column = 7;
  d.width = 4;
  d.text = "unknown label 'tock'";
  d.notes = {"Provide an absolute address or matching label.",
             "Note that labels are case sensitive."};
  return d;
}

// The caret line repeats the leading tab, so it lines up at whatever tab width the terminal uses.
// Five blanks stand for columns 2 to 6, then the caret and three tildes cover the four characters
// of "tock".
TEST_F(PrinterTest, GccErrorWithNotesSourceLineAndCaret) {
  EXPECT_EQ(print(DiagnosticsFormat::gcc, unknown_label()),
            "src/pwm.dvl:12:7: error: unknown label 'tock'\n"
            "src/pwm.dvl:12:7: note: Provide an absolute address or matching label.\n"
            "src/pwm.dvl:12:7: note: Note that labels are case sensitive.\n"
            "\tJUMP tock ; wait\n"
            "\t     ^~~~\n");
}

TEST_F(PrinterTest, GccWarningNamesItsOption) {
  Diagnostic d;
  d.severity = Severity::warning;
  d.warning = Warning::unused_label;
  d.line = 3;
  d.column = 1;
  d.width = 1;
  d.text = "label 'x' is never used";
  EXPECT_EQ(print(DiagnosticsFormat::gcc, d),
            "src/pwm.dvl:3:1: warning: label 'x' is never used [-Wunused-label]\n"
            "x: LOAD s00, 1\n"
            "^\n");
}

// A diagnostic is written in place in the writer's buffer; one larger than
// the largest buffer goes out whole all the same.
TEST_F(PrinterTest, GccDiagnosticLargerThanTheWritersBuffer) {
  // The second size is 3 times 2 to the 20th, or 3145728 characters, in the message text alone.
  for (std::size_t size : {std::size_t{100}, std::size_t{3} << 20}) {
    Diagnostic d = unknown_label();
    d.text = std::string(size, 'x');
    EXPECT_EQ(print(DiagnosticsFormat::gcc, d),
              "src/pwm.dvl:12:7: error: " + d.text +
                  "\n"
                  "src/pwm.dvl:12:7: note: Provide an absolute address or matching label.\n"
                  "src/pwm.dvl:12:7: note: Note that labels are case sensitive.\n"
                  "\tJUMP tock ; wait\n"
                  "\t     ^~~~\n")
        << size;
  }
}

TEST_F(PrinterTest, GccWithoutLineOrWithoutSourceText) {
  // With no line set, the position is left out after the file name, for the notes as well.
  Diagnostic whole;
  whole.text = "the source holds no statement";
  whole.notes = {"it is empty"};
  EXPECT_EQ(print(DiagnosticsFormat::gcc, whole),
            "src/pwm.dvl: error: the source holds no statement\n"
            "src/pwm.dvl: note: it is empty\n");
  // The position is still printed when the source line cannot be fetched; just the quoted line and
  // its caret are dropped.
  Diagnostic unreadable = unknown_label();
  unreadable.line = 99;  // the fetcher has no such line
  unreadable.notes.clear();
  EXPECT_EQ(print(DiagnosticsFormat::gcc, unreadable),
            "src/pwm.dvl:99:7: error: unknown label 'tock'\n");
}

// Line ends would break the command apart, so the notes are joined to the message, and a warning's
// option comes last.
TEST_F(PrinterTest, GithubAppendsNotesAfterSemicolons) {
  EXPECT_EQ(print(DiagnosticsFormat::github, unknown_label()),
            "::error file=src/pwm.dvl,line=12,col=7::unknown label 'tock'; Provide an absolute "
            "address or matching label.; Note that labels are case sensitive.\n");
  Diagnostic d;
  d.severity = Severity::warning;
  d.warning = Warning::unreachable;
  d.line = 3;
  d.column = 4;
  d.text = "instruction is never reached";
  EXPECT_EQ(
      print(DiagnosticsFormat::github, d),
      "::warning file=src/pwm.dvl,line=3,col=4::instruction is never reached [-Wunreachable]\n");
}

// In the file field the comma and colon are escaped too, since they separate fields; the percent
// sign is escaped because it introduces the escapes.
TEST_F(PrinterTest, GithubEscapesWhatWouldEndAFieldOrTheCommand) {
  Diagnostic d;
  d.text = "100% wrong\r\nsecond";
  EXPECT_EQ(print(DiagnosticsFormat::github, d, "a,b:c%.dvl"),
            "::error file=a%2Cb%3Ac%25.dvl::100%25 wrong%0D%0Asecond\n");
}

// Characters before the column become blanks but tabs stay tabs. A width of 0 still gives one
// caret, and a width of 3 gives a caret and two tildes.
TEST(CaretLine, KeepsTabsBeforeTheColumnAndMarksTheWord) {
  EXPECT_EQ(caret_line("ab", 1, 0), "^");
  EXPECT_EQ(caret_line("\t\tx", 3, 1), "\t\t^");
  EXPECT_EQ(caret_line("a\tbcd", 3, 3), " \t^~~");
  // A column past the end of the line still gets its caret.
  EXPECT_EQ(caret_line("", 3, 1), "  ^");
}

}  // namespace
}  // namespace vorel2
