#pragma once

#include "driver/run_state.h"

namespace vorel2 {

/// Pass 3: gives every statement of "pass2.dat" its address, applies
/// ADDRESS, enforces the 1024-instruction memory, collects the line labels
/// and writes "pass3.dat" and "labels.txt". Stops after the first fault.
void assign_addresses(RunState& run);

}  // namespace vorel2
