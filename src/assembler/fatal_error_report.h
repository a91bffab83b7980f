// The report of a fatal condition: tells the condition of the environment
// by its code and ends the run.
#pragma once

#include "model/run_state.h"
#include "os/fatal_error.h"

namespace vorel2 {

/// Writes the report of the condition and returns the run's exit status,
/// through finish_run where the report asks for the completion lines.
int on_fatal_error(RunState& run, const FatalError& error);

}  // namespace vorel2
