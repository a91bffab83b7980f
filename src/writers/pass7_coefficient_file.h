#pragma once

#include "driver/run_state.h"

namespace vorel2 {

/// Pass 7: the header lines of "ROM_form.coe", then the 1024 words in 64
/// rows of 16.
void write_coefficient_file(const RunState& run);

}  // namespace vorel2
