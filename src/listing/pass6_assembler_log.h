#pragma once

#include "model/run_state.h"

namespace vorel2 {

/// Pass 6: encodes every statement of "pass5.dat", writes the assembler log
/// and stores each code into the ProgramMemory at its address.
void write_assembler_log(RunState& run);

}  // namespace vorel2
