// A replay of pass 2 after a pass that found no fault makes each record
// without the checks; later passes read that record, so it must be the one
// check_statement makes, field by field, for every kind of statement.

#include <gtest/gtest.h>

#include <string>

#include "base/text_file.h"
#include "model/run_state.h"
#include "model/statement_record.h"
#include "source/pass2_check_statements.h"

namespace vorel2 {
namespace {

TEST(RedoPassedStatement, MakesTheRecordCheckStatementMakes) {
  struct Case {
    const char *label, *instruction, *operand1, *operand2;
  };
  // Statements without fault, in the letter cases a source may use.
  const Case cases[] = {
      {"", "load", "s00", "0a"},       {"here", "Add", "s1f", "s02"},
      {"", "input", "s01", "(s02)"},   {"", "output", "s01", "ff"},
      {"", "jump", "loop", ""},        {"", "jump", "nz", "loop"},
      {"", "call", "c", "Sub"},        {"", "CALL", "sub", ""},
      {"", "return", "", ""},          {"", "return", "nc", ""},
      {"", "sr0", "s03", ""},          {"", "rl", "acc", ""},
      {"", "returni", "enable", ""},   {"", "Returni", "Disable", ""},
      {"", "enable", "interrupt", ""}, {"", "disable", "Interrupt", ""},
      {"", "address", "3fa", ""},      {"", "constant", "max_count", "3c"},
      {"", "namereg", "s05", "acc"},   {"lonely", "", "", ""},
  };
  std::string console_text;
  TextWriter console = TextWriter::capture(&console_text);
  RunState run(console);
  run.echo = false;
  for (const Case& c : cases) {
    StatementRecord checked{};
    checked.label = c.label;
    checked.instruction = c.instruction;
    checked.operand1 = c.operand1;
    checked.operand2 = c.operand2;
    StatementRecord redone = checked;
    run.error_found = false;
    check_statement(run, checked, "");
    ASSERT_FALSE(run.error_found) << c.instruction << ' ' << c.operand1;
    const std::string checked_instruction(run.instruction);
    redo_passed_statement(run, redone);
    SCOPED_TRACE(std::string(c.instruction) + " " + c.operand1 + ", " + c.operand2);
    EXPECT_EQ(checked.label, redone.label);
    EXPECT_EQ(checked.instruction, redone.instruction);
    EXPECT_EQ(checked.operand1, redone.operand1);
    EXPECT_EQ(checked.operand2, redone.operand2);
    EXPECT_EQ(checked.address, redone.address);
    EXPECT_EQ(checked_instruction, run.instruction);
  }
}

}  // namespace
}  // namespace vorel2
