#include "asm/program_survey.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/text.h"

namespace vorel2 {
namespace {

// A resolved statement as pass 4 writes it.
struct Resolved {
  // An operand field holds the word as written and its value field what it stands for, such as
  // "count" with "s00". The tests supply both by hand, so a pair must agree the way a resolved
  // statement would.
  std::string label, instruction, operand1, op1_value, operand2, op2_value;
};

class WarningsTest : public ::testing::Test {
 protected:
  // Statement i stands on line i + 1: label in column 1, mnemonic in 10,
  // first operand in 20, second in 30. Addresses are given as pass 3 gives
  // them: an instruction takes one word, ADDRESS sets the next one.
  std::vector<Diagnostic> warnings(const std::vector<Resolved>& program,
                                   WarningSet enabled = WarningSet::all(),
                                   std::size_t stack_depth = 31) {
    return survey(program, enabled, stack_depth).warnings();
  }

  ProgramSurvey survey(const std::vector<Resolved>& program, WarningSet enabled = WarningSet::all(),
                       std::size_t stack_depth = 31) {
    ProgramAnalysis analysis(enabled, stack_depth);
    int line = 1;
    int address = 0;
    for (const Resolved& r : program) {
      if (r.instruction == "ADDRESS") address = std::stoi(r.op1_value, nullptr, 16);
      const std::string address_text = hex3_text(address);
      bool takes_word = !r.instruction.empty() && r.instruction != "ADDRESS" &&
                        r.instruction != "CONSTANT" && r.instruction != "NAMEREG";
      if (takes_word) ++address;
      auto at = [](const std::string& text, int column) {
        return text.empty() ? WordPlace{} : WordPlace{column, static_cast<int>(text.size())};
      };
      CheckedStatement s;
      s.place = {
          line++,
          {at(r.label, 1), at(r.instruction, 10), at(r.operand1, 20), at(r.operand2, 30), {}}};
      s.address = address_text;
      s.label = r.label;
      s.instruction = r.instruction;
      s.operand1 = r.operand1;
      s.op1_value = r.op1_value;
      s.operand2 = r.operand2;
      s.op2_value = r.op2_value;
      analysis.take(s);
    }
    return analysis.finish();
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
      {"start", "LOAD", "count", "s00", "max", "3F"},  // 000: the reset entry
      {"loop", "OUTPUT", "count", "s00", "port", "10"},
      {"spot", "ADD", "s02", "s02", "3f", "3F"},
      {"", "JUMP", "NZ", "NZ", "loop", "001"},
      {"", "JUMP", "3FA", "3FA", "", ""},
  };
  EXPECT_EQ(texts(warnings(program)),
            (std::vector<std::string>{"3:20 constant 'spare' is not used by any operand",
                                      "5:30 register name 'idle' is not used by any operand",
                                      "8:1 label 'spot' is not used by any JUMP or CALL"}));
}

TEST_F(WarningsTest, ARenamedRegisterNeedsAUseOfEveryName) {
  std::vector<Resolved> program = {
      {"", "NAMEREG", "s05", "s05", "first", "first"},
      {"", "NAMEREG", "first", "s05", "second", "second"},  // renaming is no use
      {"", "INPUT", "s00", "s00", "(second)", "(s05)"},     // a port register in brackets
      {"", "JUMP", "000", "000", "", ""},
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
      {"back", "RETURNI", "DISABLE", "DISABLE", "", ""},  // a label makes it reachable
      {"", "ADDRESS", "100", "100", "", ""},
      {"", "SUB", "s00", "s00", "01", "01"},  // ADDRESS between
      {"", "JUMP", "Z", "Z", "top", "000"},   // conditional
      {"", "RETURN", "C", "C", "", ""},
      {"", "CALL", "back", "004", "", ""},
      {"", "RETURN", "", "", "", ""},
      {"", "OR", "s00", "s00", "01", "01"},  // line 14: after RETURN
      {"", "JUMP", "000", "000", "", ""},
  };
  std::vector<Diagnostic> found = warnings(program);
  EXPECT_EQ(texts(found), (std::vector<std::string>{"4:10 instruction can never be reached",
                                                    "14:10 instruction can never be reached"}));
  EXPECT_EQ(found[0].notes,
            std::vector<std::string>{
                "it follows the unconditional JUMP on line 1, with no label between"});
  EXPECT_EQ(found[0].width, 4);
}

// The caller fills one diagnostic again for each warning, and may have made
// the last one an error: nothing of it stays in the next.
TEST_F(WarningsTest, OneDiagnosticFilledAgainForEachWarning) {
  const ProgramSurvey found = survey({
      {"top", "JUMP", "top", "000", "", ""},
      {"", "LOAD", "s00", "s00", "01", "01"},  // unreachable, with a note
      {"spare", "RETURN", "", "", "", ""},     // unused-label
  });
  ASSERT_EQ(found.warning_count(), 2u);
  Diagnostic d;
  found.warning(0, d);
  EXPECT_EQ(d.warning, Warning::unreachable);
  EXPECT_EQ(d.notes.size(), 1u);
  d.severity = Severity::error;  // as -Werror=unreachable makes it
  d.warning_as_error = true;
  found.warning(1, d);
  EXPECT_EQ(d.warning, Warning::unused_label);
  EXPECT_EQ(d.severity, Severity::warning);
  EXPECT_FALSE(d.warning_as_error);
  EXPECT_EQ(d.text, "label 'spare' is not used by any JUMP or CALL");
  EXPECT_TRUE(d.notes.empty());
  EXPECT_EQ(std::tie(d.line, d.column, d.width), std::make_tuple(3, 1, 5));
}

// One program that shows every warning once.
const std::vector<Resolved> kEveryWarning = {
    {"", "CONSTANT", "k", "k", "01", "01"},            // unused-constant
    {"", "NAMEREG", "s00", "s00", "n", "n"},           // unused-register
    {"", "ENABLE", "INTERRUPT", "INTERRUPT", "", ""},  // 000: interrupt-vector
    {"", "CALL", "sub", "003", "", ""},                // 001: stack-depth, 2 deep with the
    {"", "JUMP", "001", "001", "", ""},                //      interrupt, on a stack of 1
    {"sub", "RETURN", "", "", "", ""},                 // 003
    {"a", "RETURN", "", "", "", ""},                   // 004: unused-label
    {"", "RETURN", "C", "C", "", ""},                  // 005: unreachable, fall-through
};

// Which programs need the interrupt vector, and where control runs on.
TEST_F(WarningsTest, InterruptVectorAndFallThrough) {
  const struct {
    const char* what;
    std::vector<Resolved> program;
    std::vector<std::string> found;
  } cases[] = {
      {"RETURNI ENABLE enables interrupts too",
       {{"", "JUMP", "000", "000", "", ""}, {"", "RETURNI", "ENABLE", "ENABLE", "", ""}},
       {"2:10 instruction can never be reached",
        "2:10 interrupts are enabled, but address 3FF, where an interrupt goes, holds no "
        "instruction"}},
      {"DISABLE INTERRUPT does not",
       {{"", "DISABLE", "INTERRUPT", "INTERRUPT", "", ""}, {"", "JUMP", "000", "000", "", ""}},
       {}},
      {"a vector at 3FF, which runs on to 000",
       {{"", "ENABLE", "INTERRUPT", "INTERRUPT", "", ""},
        {"", "JUMP", "000", "000", "", ""},
        {"", "ADDRESS", "3FF", "3FF", "", ""},
        {"", "ADD", "s00", "s00", "01", "01"}},
       {}},
      {"a conditional RETURN before an ADDRESS gap",
       {{"", "RETURN", "Z", "Z", "", ""},
        {"", "ADDRESS", "005", "005", "", ""},
        {"", "JUMP", "000", "000", "", ""}},
       {"1:10 control runs on from here into address 001, which holds no statement"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(texts(warnings(c.program)), c.found) << c.what;
  }
}

// Register names are looked over before labels, yet on one line the
// warnings come in the order of their columns.
TEST_F(WarningsTest, WarningsOfOneLineComeByColumn) {
  std::vector<Resolved> program = {
      {"", "LOAD", "s00", "s00", "01", "01"},
      {"here", "NAMEREG", "s01", "s01", "idle", "idle"},
  };
  WarningSet names = WarningSet::none();
  names.insert(Warning::unused_label);
  names.insert(Warning::unused_register);
  EXPECT_EQ(texts(warnings(program, names)),
            (std::vector<std::string>{"2:1 label 'here' is not used by any JUMP or CALL",
                                      "2:30 register name 'idle' is not used by any operand"}));
}

TEST_F(WarningsTest, EachWarningIsTurnedOffByItself) {
  std::vector<Diagnostic> all = warnings(kEveryWarning, WarningSet::all(), 1);
  ASSERT_EQ(all.size(), kAllWarnings.size());
  for (Warning off : kAllWarnings) {
    WarningSet enabled = WarningSet::all();
    enabled.erase(off);
    std::vector<Diagnostic> found = warnings(kEveryWarning, enabled, 1);
    EXPECT_EQ(found.size(), kAllWarnings.size() - 1) << warning_name(off);
    for (const Diagnostic& d : found) EXPECT_NE(d.warning, off);
  }
  EXPECT_TRUE(warnings(kEveryWarning, WarningSet::none(), 1).empty());
}

}  // namespace
}  // namespace vorel2
