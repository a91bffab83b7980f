// vorel2-sim --dap: a debug adapter over standard input and output. It
// answers the requests of an editor's debugger (launch, breakpoints, steps
// forwards and back, frames, variables, disassembly) about one run of the
// simulator, and sends its events (stopped, output, exited, terminated).
#pragma once

#include "sim/dap_channel.h"

namespace vorel2::sim {

/// Serves one debugging session; returns the process's exit status (0 when
/// the editor disconnected, 2 when the input was no protocol).
int run_dap(DapChannel& channel);

}  // namespace vorel2::sim
