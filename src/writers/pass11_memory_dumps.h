#pragma once

#include "driver/run_state.h"

namespace vorel2 {

/// Pass 11: the hexadecimal and the decimal dump, one word per line, written
/// side by side.
void write_memory_dumps(const RunState& run);

}  // namespace vorel2
