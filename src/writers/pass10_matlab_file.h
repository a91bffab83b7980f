#pragma once

#include "driver/run_state.h"

namespace vorel2 {

/// Pass 10: the MATLAB-syntax function that returns the 1024 words as
/// decimal numbers.
void write_matlab_file(const RunState& run);

}  // namespace vorel2
