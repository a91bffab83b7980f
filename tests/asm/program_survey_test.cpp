#include "asm/program_survey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorel2 {
namespace {

// A resolved statement as pass 4 writes it.
struct Resolved {
  std::string label, instruction, operand1, op1_value, operand2, op2_value;
};

class WarningsTest : public ::testing::Test {
 protected:
  // Statement i stands on line i + 1: label in column 1, mnemonic in 10,
  // first operand in 20, second in 30.
  std::vector<Diagnostic> warnings(const std::vector<Resolved>& program,
                                   WarningSet enabled = WarningSet::all()) {
    ProgramAnalysis analysis(enabled);
    int line = 1;
    for (const Resolved& r : program) {
      auto at = [](const std::string& text, int column) {
        return text.empty() ? WordPlace{} : WordPlace{column, static_cast<int>(text.size())};
      };
      CheckedStatement s;
      s.place = {
          line++,
          {at(r.label, 1), at(r.instruction, 10), at(r.operand1, 20), at(r.operand2, 30), {}}};
      s.address = "000";
      s.label = r.label;
      s.instruction = r.instruction;
      s.operand1 = r.operand1;
      s.op1_value = r.op1_value;
      s.operand2 = r.operand2;
      s.op2_value = r.op2_value;
      analysis.take(s);
    }
    return analysis.finish().warnings;
  }
};

std::vector<std::string> texts(const std::vector<Diagnostic>& found) {
  std::vector<std::string> out;
  for (const Diagnostic& d : found) {
    out.push_back(std::to_string(d.line) + ":" + std::to_string(d.column) + " " + d.text);
  }
  return out;
}

TEST_F(WarningsTest, UnusedLabelsConstantsAndRegisterNames) {
  std::vector<Resolved> program = {
      {"", "CONSTANT", "max", "max", "3F", "3F"},
      {"", "CONSTANT", "port", "port", "10", "10"},
      {"", "CONSTANT", "spare", "spare", "01", "01"},
      {"", "NAMEREG", "s00", "s00", "count", "count"},
      {"", "NAMEREG", "s01", "s01", "idle", "idle"},
      {"start", "LOAD", "count", "s00", "max", "3F"},
      {"loop", "OUTPUT", "count", "s00", "port", "10"},
      {"", "ADD", "s02", "s02", "3f", "3F"},
      {"", "JUMP", "NZ", "NZ", "loop", "001"},
      {"", "JUMP", "3FA", "3FA", "", ""},
  };
  EXPECT_EQ(texts(warnings(program)),
            (std::vector<std::string>{"3:20 constant 'spare' is not used by any operand",
                                      "5:30 register name 'idle' is not used by any operand",
                                      "6:1 label 'start' is not used by any JUMP or CALL"}));
}

TEST_F(WarningsTest, ARenamedRegisterNeedsAUseOfEveryName) {
  std::vector<Resolved> program = {
      {"", "NAMEREG", "s05", "s05", "first", "first"},
      {"", "NAMEREG", "first", "s05", "second", "second"},  // renaming is no use
      {"", "INPUT", "s00", "s00", "(second)", "(s05)"},     // a port register in brackets
  };
  EXPECT_EQ(texts(warnings(program)),
            (std::vector<std::string>{"1:30 register name 'first' is not used by any operand"}));
}

TEST_F(WarningsTest, UnreachableInstructions) {
  std::vector<Resolved> program = {
      {"top", "JUMP", "top", "000", "", ""},
      {"", "", "", "", "", ""},                // a comment line between
      {"", "CONSTANT", "k", "k", "01", "01"},  // a directive between
      {"", "LOAD", "s00", "s00", "k", "01"},   // line 4: never reached
      {"", "ADD", "s00", "s00", "01", "01"},   // only the first one is reported
      {"", "RETURN", "", "", "", ""},
      {"back", "RETURNI", "ENABLE", "ENABLE", "", ""},  // a label makes it reachable
      {"", "ADDRESS", "100", "100", "", ""},
      {"", "SUB", "s00", "s00", "01", "01"},  // ADDRESS between
      {"", "JUMP", "Z", "Z", "top", "000"},   // conditional
      {"", "RETURN", "C", "C", "", ""},
      {"", "CALL", "back", "006", "", ""},
      {"", "RETURN", "", "", "", ""},
      {"", "OR", "s00", "s00", "01", "01"},  // line 14: after RETURN
  };
  std::vector<Diagnostic> found = warnings(program);
  EXPECT_EQ(texts(found), (std::vector<std::string>{"4:10 instruction can never be reached",
                                                    "14:10 instruction can never be reached"}));
  EXPECT_EQ(found[0].notes,
            std::vector<std::string>{
                "it follows the unconditional JUMP on line 1, with no label between"});
  EXPECT_EQ(found[0].width, 4);
}

TEST_F(WarningsTest, EachWarningIsTurnedOffByItself) {
  std::vector<Resolved> program = {
      {"", "CONSTANT", "k", "k", "01", "01"},
      {"", "NAMEREG", "s00", "s00", "n", "n"},
      {"a", "RETURN", "", "", "", ""},
      {"", "RETURN", "", "", "", ""},
  };
  EXPECT_EQ(warnings(program).size(), 4u);
  for (Warning off : kAllWarnings) {
    WarningSet enabled = WarningSet::all();
    enabled.erase(off);
    std::vector<Diagnostic> found = warnings(program, enabled);
    EXPECT_EQ(found.size(), 3u) << warning_name(off);
    for (const Diagnostic& d : found) EXPECT_NE(d.warning, off);
  }
  EXPECT_TRUE(warnings(program, WarningSet::none()).empty());
}

}  // namespace
}  // namespace vorel2
