// The warnings of vorel2-asm, found once the program is resolved: from the
// records of pass 4, which carry every operand beside its value, read in step
// with the statements' places.
#pragma once

#include <string>
#include <vector>

#include "asm/assembly.h"

namespace vorel2 {

/// The enabled warnings of the program, in the order of their lines and
/// columns. `pass4_path` and `places_path` are the pass file of pass 4 and
/// the places of the statements.
std::vector<Diagnostic> program_warnings(const std::string& pass4_path,
                                         const std::string& places_path, WarningSet enabled);

}  // namespace vorel2
