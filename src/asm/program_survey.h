// The warnings of vorel2-asm, found once the program is resolved: from the
// records of pass 4, which carry every operand beside its value, read in step
// with the statements' places.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "asm/assembly.h"

namespace vorel2 {

struct ProgramSurvey {
  /// The enabled warnings, in the order of their lines and columns.
  std::vector<Diagnostic> warnings;
  /// Statements that take a word of program memory.
  int instruction_count = 0;
  /// The highest address of an instruction; -1 for a program without one.
  int last_address = -1;
};

/// Looks over the resolved program. `pass4_path` and `places_path` are the
/// pass file of pass 4 and the places of the statements; `stack_depth` is
/// the depth of the call stack that the calls must fit in.
ProgramSurvey survey_program(const std::string& pass4_path, const std::string& places_path,
                             WarningSet enabled, std::size_t stack_depth = 31);

}  // namespace vorel2
