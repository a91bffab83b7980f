#pragma once

#include "model/run_state.h"
#include "base/text_file.h"

namespace vorel2 {

/// Pass 1: echoes every non-empty line of the source, which the driver has
/// opened, cuts it into a statement and writes its record to "pass1.dat".
void read_source(RunState& run, InputFile& source);

}  // namespace vorel2
