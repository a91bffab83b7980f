// What a run reports on stderr besides the trace: the fault that ended it,
// and with --state the machine as it was left.
#pragma once

#include <string>

#include "base/text_file.h"
#include "sim/core.h"

namespace vorel2::sim {

/// "vorel2-sim: fault at cycle T, address AAA: WHAT" for the fault that
/// stopped `core`.
std::string fault_text(const Core& core);

/// The registers, flags, IE, saved flags, stack and program counter.
void write_state(const CoreState& state, TextWriter& err);

}  // namespace vorel2::sim
