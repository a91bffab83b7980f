// The warnings of vorel2-asm, found once the program is resolved: from the
// statements of pass 4, which carry every operand beside its value and the
// places of their parts.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "asm/assembly.h"
#include "model/findings.h"

namespace vorel2 {

struct ProgramSurvey {
  /// The enabled warnings, in the order of their lines and columns.
  std::vector<Diagnostic> warnings;
  /// Statements that take a word of program memory.
  int instruction_count = 0;
  /// The highest address of an instruction; -1 for a program without one.
  int last_address = -1;
};

/// Looks over the resolved program, statement by statement as pass 4 hands
/// them on; memory holds the definitions, not the statements.
class ProgramAnalysis {
 public:
  /// `stack_depth` is the depth of the call stack that the calls must fit in.
  explicit ProgramAnalysis(WarningSet enabled, std::size_t stack_depth = 31);
  ~ProgramAnalysis();
  ProgramAnalysis(const ProgramAnalysis&) = delete;
  ProgramAnalysis& operator=(const ProgramAnalysis&) = delete;

  void take(const CheckedStatement& statement);
  /// The survey of the statements taken.
  ProgramSurvey finish();

 private:
  class Analysis;
  std::unique_ptr<Analysis> analysis_;
};

}  // namespace vorel2
