#pragma once

#include "model/run_state.h"

namespace vorel2 {

/// Pass 2: echoes and checks every statement of "pass1.dat" (label,
/// mnemonic, operand count, fixed operand words, directives), upper-cases
/// what the checks name, writes "pass2.dat", fills the ConstantTable and
/// writes "constant.txt". Stops after the first faulty statement, or in
/// all-errors mode at the end of "pass1.dat".
void check_statements(RunState& run);

}  // namespace vorel2
