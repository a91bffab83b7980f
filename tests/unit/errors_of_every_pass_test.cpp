// One run reports the errors of every checking pass, by line and column,
// and none that follows only from another: the faulty statements are set
// aside and the names they define count as defined.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/source_assembly.h"

namespace vorel2 {
namespace {

// The parts of a StatementError that the tests compare. The defaulted comparison lets whole
// vectors be compared, so an extra error, a missing one or a different order fails a case.
struct Reported {
  int pass;
  ErrorKind kind;
  int line;
  int column;
  bool operator==(const Reported&) const = default;
};

// GoogleTest finds this operator through the namespace of Reported and prints with it both lists
// of a failed comparison. The kind appears as its number.
std::ostream& operator<<(std::ostream& out, const Reported& r) {
  return out << "{pass " << r.pass << ", kind " << static_cast<int>(r.kind) << ", " << r.line << ":"
             << r.column << "}";
}

// Keeps the errors in the order of the result, so the expected lists check that order too. The
// request holds a pointer to the text and no copy, so the text must live until assemble_source
// returns.
std::vector<Reported> reported(const std::string& text) {
  AssemblyRequest request;
  request.source_path = "mixed.dvl";
  request.source_text = &text;
  // Without this flag a pass with errors ends the checks, as the last test shows, and the errors
  // of later passes would be absent.
  request.check_past_faulty_statements = true;
  AssemblyResult result = assemble_source(request);
  EXPECT_FALSE(result.succeeded);
  std::vector<Reported> found;
  for (const StatementError& e : result.errors) {
    // The line is that of the statement, but the column is that of the blamed part: for "JUMP Z,
    // mian" after eight blanks it is 17, where the label starts, and not 9.
    found.push_back({e.pass, e.kind, e.place.line, blamed_place(e).column});
  }
  return found;
}

struct MixedCase {
  const char* name;
  const char* source;
  std::vector<Reported> expected;
};

TEST(ErrorsOfEveryPass, EachReportedOnceAtItsPlaceAndNothingElse) {
  using K = ErrorKind;
  const MixedCase cases[] = {
      {"the four mistakes of one file",
       "        NAMEREG s01, phase\n"
       "start:  LAOD s00, 01\n"
       "        OUTPUT level\n"
       "        JUMP Z, mian\n"
       "main:   ADD phse, 01\n"
       "        JUMP start\n",
       {{2, K::unknown_instruction, 2, 9},
        {2, K::missing_operand, 3, 9},
        {4, K::unknown_label, 4, 17},
        {4, K::invalid_register, 5, 13}}},
      {"a label of a faulty statement counts as defined, forward and back",
       "        JUMP later\n"
       "later:  LAOD s00, 01\n"
       "        CALL later\n"
       "        JUMP nowhere\n",
       {{2, K::unknown_instruction, 2, 9}, {4, K::unknown_label, 4, 14}}},
      {"a constant and a register name of faulty directives count as defined",
       "        CONSTANT level, 1G\n"
       "        NAMEREG s01, my-reg\n"
       "        LOAD s00, level\n"
       "        OUTPUT s00, (level)\n"
       "        ADD my-reg, 01\n"
       "        ADD s02, levl\n",
       {{2, K::invalid_constant, 1, 25},
        {2, K::invalid_name, 2, 22},
        {4, K::invalid_operand, 6, 18}}},
      {"a register name whose directive failed in pass 4 counts as defined",
       "        NAMEREG s20, speed\n"
       "        ADD speed, 01\n"
       "        ADD sped, 01\n",
       {{4, K::invalid_register, 1, 17}, {4, K::invalid_register, 3, 13}}},
      {"pass 3's errors, then pass 4's, by line",
       "a:      LOAD s00, zz\n"
       "a:      ADD s00, 01\n"
       "        ADDRESS 000\n"
       "        FOO\n",
       {{4, K::invalid_constant, 1, 19},
        {3, K::duplicate_label, 2, 1},
        {3, K::backwards_skip, 3, 17},
        {2, K::unknown_instruction, 4, 9}}},
      {"a program past the end of memory is reported once",
       "        ADDRESS 3FE\n"
       "        JUMP past\n"
       "        LOAD s00, 01\n"
       "past:   LOAD s00, 02\n"
       "        LOAD s00, 03\n"
       "        JUMP past\n"
       "        FOO\n",
       {{3, K::memory_exceeded, 4, 9}, {2, K::unknown_instruction, 7, 9}}},
      {"labels further down are known to pass 4 after errors of passes 2 and 3",
       "        JUMP fine\n"
       "        FOO\n"
       "a:      CALL fine\n"
       "a:      RETURN\n"
       "fine:   RETURN\n",
       {{2, K::unknown_instruction, 2, 9}, {3, K::duplicate_label, 4, 1}}},
  };
  for (const MixedCase& c : cases) {
    EXPECT_EQ(reported(c.source), c.expected) << c.name;
  }
}

TEST(ErrorsOfEveryPass, WithoutTheRequestAPassWithErrorsEndsTheChecks) {
  const std::string text = "        LAOD s00, 01\n        JUMP nowhere\n";
  AssemblyRequest request;
  request.source_path = "mixed.dvl";
  request.source_text = &text;
  AssemblyResult result = assemble_source(request);
  // An assertion and not an expectation, because the next line reads the first element.
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0].pass, 2);
}

}  // namespace
}  // namespace vorel2
