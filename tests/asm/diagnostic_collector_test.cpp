/*
 * Checks how the console text of the assembler's passes is turned into Diagnostic records with a
 * place and notes. Each test feeds the source lines as pass 1, begins a later pass and then goes
 * through the statements in source order. Within a statement the echo comes first, then
 * statement_echoed, the report lines with their blame, and statement_checked. Finished records
 * reach found_ through the callback.
 */
#include "asm/diagnostic_collector.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scratch_file.h"

namespace vorel2 {
namespace {

namespace fs = std::filesystem;

// Drives the collector as the passes do: pass 1 reads lines, passes 2 to 4
// echo each statement, write their reports and blame a field.
class CollectorTest : public ::testing::Test {
 protected:
  void SetUp() override { places_ = scratch_file("places.dat"); }
  // Removing a file that does not exist is no error here, so a test that never made it passes too.
  void TearDown() override { fs::remove(places_); }

  // The callback holds a pointer to the fixture, so the collector must not outlive it; the tests
  // keep it as a local variable.
  DiagnosticCollector make(TextWriter* verbose = nullptr) {
    return DiagnosticCollector(console_, captured_, verbose, places_,
                               [this](const Diagnostic& d) { found_.push_back(d); });
  }
  // Pass 1 over lines ending as given: "\r\n", "\r", "\n" or "" at the end.
  void read_source(DiagnosticCollector& c,
                   const std::vector<std::pair<std::string, std::string>>& lines) {
    c.pass_begins(1);
    for (const auto& [text, end] : lines) {
      // CR LF arrives as two reads, the text ended by CR and an empty line ended by LF, which must
      // count as one physical line.
      if (end == "\r\n") {
        c.source_line_read(text, '\r');
        c.source_line_read("", '\n');
      } else {
        c.source_line_read(text, end.empty() ? 0 : end[0]);
      }
      if (!text.empty()) console_.write_line(text);
    }
  }
  void statement(DiagnosticCollector& c, const std::vector<std::string>& report,
                 std::optional<StatementField> field = std::nullopt) {
    console_.write_line("echo of the statement");
    // Marks the end of the echo, so report lines must be written after this call.
    c.statement_echoed();
    for (const std::string& line : report) console_.write_line(line);
    // Blame applies to the report written last, so it has to follow the report lines.
    if (field) c.blame(*field);
    c.statement_checked();
  }

  std::string places_;
  std::string captured_;
  // Declared after captured_, whose address it takes, so that the string exists before the writer
  // and is destroyed after it.
  TextWriter console_ = TextWriter::capture(&captured_);
  std::vector<Diagnostic> found_;
};

TEST_F(CollectorTest, PhysicalLinesAndTheBlamedWord) {
  DiagnosticCollector c = make();
  read_source(c, {{"; head", "\r\n"},
                  {"", "\r"},
                  {"start: LOAD s00, 1", "\n"},
                  {"", "\n"},
                  {"\tJUMP tock", ""}});
  c.pass_begins(2);
  statement(c, {});
  statement(c,
            {"", "ERROR - Constant value '1' is not 2-digits.",
             "        2-digit hexadecimal constant in range '00' to 'FF' required."},
            StatementField::operand2);
  statement(c, {});
  ASSERT_EQ(found_.size(), 1u);
  EXPECT_EQ(found_[0].line, 3);
  EXPECT_EQ(found_[0].column, 18);
  EXPECT_EQ(found_[0].width, 1);
  EXPECT_EQ(found_[0].text, "Constant value '1' is not 2-digits.");
  EXPECT_EQ(found_[0].notes, std::vector<std::string>{
                                 "2-digit hexadecimal constant in range '00' to 'FF' required."});

  c.pass_begins(4);
  statement(c, {});
  statement(c, {});
  statement(c,
            {"", "ERROR - Address is not 3-digits: tock",
             "        Provide an absolute address or matching label."},
            StatementField::operand1);
  ASSERT_EQ(found_.size(), 2u);
  EXPECT_EQ(found_[1].line, 5);
  // A tab counts as one column: the tab is 1, JUMP is 2 to 5 and the blank is 6, which puts tock
  // at 7.
  EXPECT_EQ(found_[1].column, 7);
  EXPECT_EQ(found_[1].width, 4);
  EXPECT_EQ(found_[1].text, "unknown label 'tock'");
}

TEST_F(CollectorTest, TwoReportsOfOneStatementAndTheirDefaultColumns) {
  DiagnosticCollector c = make();
  read_source(c, {{"  SR0 ,s01", "\n"}, {"x-y:", "\n"}});
  c.pass_begins(2);
  // Nothing blamed: the mnemonic; blamed a missing word: the mnemonic too.
  statement(c,
            {"", "ERROR - Too many Operands for SR0 instruction.", "",
             "ERROR - No operand specified for SR0 instruction."},
            StatementField::operand1);
  // A statement without a mnemonic: column 1.
  statement(c, {"", "ERROR - Invalid label or name: x-y", "        Valid characters are ",
                "        'a' to 'z', 'A' to 'Z', '0' to '9', and underscore."});
  ASSERT_EQ(found_.size(), 3u);
  // Two blanks stand before SR0. The blame lands on the second report, whose first operand is the
  // empty text before the comma.
  EXPECT_EQ(found_[0].column, 3);
  EXPECT_EQ(found_[0].text, "Too many Operands for SR0 instruction.");
  // The blank line between the two reports does not become a note.
  EXPECT_TRUE(found_[0].notes.empty());
  EXPECT_EQ(found_[1].column, 3);
  EXPECT_EQ(found_[2].line, 2);
  EXPECT_EQ(found_[2].column, 1);
  EXPECT_EQ(found_[2].notes.size(), 2u);
  // Only the indentation is cut from a note; the blank at its end stays.
  EXPECT_EQ(found_[2].notes[0], "Valid characters are ");
}

// Written out step by step because the helper statement() blames once, after all report lines,
// while here each report is blamed as soon as it is written.
TEST_F(CollectorTest, BlameGoesToTheReportJustWrittenAndLaterLinesAreItsNotes) {
  DiagnosticCollector c = make();
  read_source(c, {{"LOAD bad, worse", ""}});
  c.pass_begins(4);
  console_.write_line("000 LOAD bad, worse");
  c.statement_echoed();
  console_.write_line("");
  console_.write_line("ERROR - Invalid register name: bad");
  c.blame(StatementField::operand1);
  console_.write_line("");
  console_.write_line("ERROR - Constant value 'WORSE' is not 2-digits.");
  c.blame(StatementField::operand2);
  console_.write_line("        Absolute values must be specified as 2-digits hexadecimal");
  c.statement_checked();
  ASSERT_EQ(found_.size(), 2u);
  EXPECT_EQ(found_[0].column, 6);
  // The report quotes WORSE in capitals, yet column 11 is where "worse" begins in the source, so
  // the quoted text need not match the source.
  EXPECT_EQ(found_[1].column, 11);
  EXPECT_EQ(found_[1].notes.size(), 1u);
}

TEST_F(CollectorTest, EchoesAreNoReportsAndNumbersStayAddresses) {
  DiagnosticCollector c = make();
  read_source(c, {{"ERROR - x", "\n"}, {"JUMP 400", "\n"}});
  c.pass_begins(4);
  statement(c, {});  // the echo "ERROR - x" itself is no report
  statement(c, {"", "ERROR - Address is not valid: 400"}, StatementField::operand1);
  ASSERT_EQ(found_.size(), 1u);
  // Unlike "tock" above, 400 is a number, so the message is not reworded as an unknown label.
  EXPECT_EQ(found_[0].text, "Address is not valid: 400");
}

TEST_F(CollectorTest, ConsoleTextGoesOnToTheVerboseConsole) {
  std::string shown;
  TextWriter verbose = TextWriter::capture(&shown);
  DiagnosticCollector c = make(&verbose);
  console_.write_line("banner");
  read_source(c, {{"NOP", ""}});
  c.pass_begins(2);
  statement(c, {"", "ERROR - NOP is not a valid instruction."});
  c.pass_console_on();
  verbose.flush();
  EXPECT_EQ(shown,
            "banner\nNOP\necho of the statement\n\nERROR - NOP is not a valid instruction.\n");
  // Text that was passed on leaves the capture, so it cannot be shown a second time.
  EXPECT_EQ(captured_, "");
}

}  // namespace
}  // namespace vorel2
