// What vorel2-asm says of each kind of fault: one precise line, the known
// words near an unknown one, then vorel2's own report, its misspellings
// mended.
#include "asm/precise_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/source_assembly.h"

namespace vorel2 {
namespace {

// The diagnostics of the first failing pass of `text`.
std::vector<Diagnostic> diagnostics(const std::string& text) {
  AssemblyRequest request;
  request.source_path = "p.dvl";
  // The request holds a pointer to the caller's string, which must therefore stay alive until
  // assembly is done.
  request.source_text = &text;
  std::vector<Diagnostic> found;
  // The loop may run over a member of the temporary result because binding to a data member keeps
  // the whole object alive. An accessor function returning a reference would not do so in C++17 or
  // C++20.
  for (const StatementError& error : assemble_source(request).errors) {
    found.push_back(diagnostic_of(error));
  }
  return found;
}

struct Case {
  const char* source;
  const char* text;
  // Only the leading notes are listed; a diagnostic may carry more behind them.
  std::vector<std::string> first_notes;
};

TEST(PreciseMessages, EachFaultSaysWhatIsWrong) {
  // Numbers in the sources are hexadecimal, so 140 exceeds FF and 400 exceeds 3FF. Suggestions
  // depend on what the operand may be: "phse" stands where a register must, so the constant
  // "phase" is not offered, while "lmit" stands where a constant is allowed and gets "limit".
  // Suggestions come before the assembler's own report lines.
  const Case cases[] = {
      {"LOAD s00, 140\n",
       "value '140' is out of range: a constant is 00 to FF",
       {"Invalid second operand: 140"}},
      {"JUMP 400\n",
       "value '400' is out of range: an address is 000 to 3FF",
       {"Address is not valid: 400"}},
      {"LOAD s20, 01\n",
       "register 's20' does not exist: registers are s00 to s1F",
       {"Invalid register name: s20"}},
      {"ADD s00, s01, s02\n",
       "too many operands: unexpected 's02'",
       {"Invalid second operand: s01, s02"}},
      {"ENABLE\n", "ENABLE needs the operand 'INTERRUPT'", {"Invalid operand: "}},
      {"loop: JUMP NZ loop\n",
       "expected ',' after the condition 'NZ'",
       {"Invalid label or name: NZ loop"}},
      {"DISABLE interrupt, 1\n",
       "too many operands: unexpected '1'",
       {"Too many Operands for DISABLE instruction."}},
      {"LAOD s00, 01\n", "LAOD is not a valid instruction.", {"did you mean 'LOAD'?"}},
      {"main: JUMP mian\n",
       "unknown label 'mian'",
       {"did you mean 'main'?", "Address is not 3-digits: mian"}},
      {"CONSTANT phase, 01\nADD phse, 01\n",
       "unknown register name 'phse'",
       {"Invalid register name: phse"}},
      {"CONSTANT limit, 01\nADD s00, lmit\n",
       "unknown register or constant 'lmit'",
       {"did you mean 'limit'?"}},
      {"RETURN nq\n",
       "'NQ' is not a condition: the conditions are Z, NZ, C and NC",
       {"did you mean 'NZ'?", "did you mean 'NC'?", "Invalid operand: NQ",
        "Valid flag tests are 'Z', 'NZ', 'C' and 'NC'."}},
      {"LOAD s00, 1\n",
       "value '1' needs two digits: a constant is 00 to FF",
       {"Constant value '1' is not 2-digits."}},
      {"OUTPUT s00, 1FF\n",
       "value '1FF' is out of range: a port is 00 to FF",
       {"Invalid port address: 1FF"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    std::vector<Diagnostic> found = diagnostics(c.source);
    // Each source holds exactly one fault, and the checks below read the first element, so a
    // different count must end the test.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text, c.text);
    // The copy below takes as many notes as the row lists; with fewer present it would run past
    // the end.
    ASSERT_GE(found[0].notes.size(), c.first_notes.size());
    std::vector<std::string> first(
        found[0].notes.begin(), found[0].notes.begin() + static_cast<long>(c.first_notes.size()));
    EXPECT_EQ(first, c.first_notes);
  }
}

TEST(PreciseMessages, MisspellingsAreMendedAndNumbersGetNoSuggestions) {
  std::vector<Diagnostic> found = diagnostics("LOAD count, 01\n");
  ASSERT_EQ(found.size(), 1u);
  // Finding no misspelling is not enough: at least one note must hold the mended word, which
  // proves that the sentence concerned was reported at all.
  bool consistent = false;
  for (const std::string& note : found[0].notes) {
    EXPECT_EQ(note.find("consistant"), std::string::npos);
    consistent = consistent || note.find("consistent.") != std::string::npos;
  }
  EXPECT_TRUE(consistent);
  // Here the faulty operands are a number and a numbered register, for which a similar known word
  // would be no help.
  for (const Diagnostic& d : diagnostics("LOAD s00, 140\nLOAD s20, 01\n")) {
    for (const std::string& note : d.notes) EXPECT_EQ(note.find("did you mean"), std::string::npos);
  }
}

}  // namespace
}  // namespace vorel2
