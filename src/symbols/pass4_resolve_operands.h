#pragma once

#include "model/run_state.h"

namespace vorel2 {

/// Pass 4: resolves every operand of "pass3.dat" to a register, constant,
/// port or program address, applies NAMEREG in source order, rewrites the
/// operand texts it normalises and writes "pass4.dat". Stops after the first
/// statement with an unresolvable operand, or in all-errors mode at the end
/// of "pass3.dat".
void resolve_operands(RunState& run);

}  // namespace vorel2
