#pragma once

#include "model/run_state.h"

namespace vorel2 {

/// Pass 3: gives every statement of "pass2.dat" its address, applies
/// ADDRESS, enforces the 1024-instruction memory, collects the line labels
/// and writes "pass3.dat" and "labels.txt". Stops after the first fault, or
/// in all-errors mode at the end of "pass2.dat"; a program too large for the
/// memory stops it in every mode.
void assign_addresses(RunState& run);

}  // namespace vorel2
