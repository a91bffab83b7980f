#pragma once

#include "model/run_state.h"

namespace vorel2 {

/// Pass 11: the hexadecimal and the decimal dump, one word per line, both
/// files open at the same time.
void write_memory_dumps(const RunState& run);

/// Words 000 to 3FF, one a line, as their five hex digits.
void write_hex_dump(const ProgramMemory& memory, TextWriter& out);
/// Words 000 to 3FF, one a line, as number items.
void write_dec_dump(const ProgramMemory& memory, TextWriter& out);

}  // namespace vorel2
