#pragma once

#include "model/run_state.h"

namespace vorel2 {

/// Pass 5: builds the formatted and logformat texts of every statement,
/// measures the column widths (kept in the run for pass 6), writes
/// "pass5.dat" and then, reading it back, the reformatted source.
void write_reformatted_source(RunState& run);

}  // namespace vorel2
