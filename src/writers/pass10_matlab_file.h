#pragma once

#include <string_view>

#include "model/run_state.h"

namespace vorel2 {

/// Pass 10: the MATLAB-syntax function that returns the 1024 words as
/// decimal numbers.
void write_matlab_file(const RunState& run);

/// The function "fill_<name>_program_store" returning `memory` as 64 rows of
/// 16 decimal numbers.
void write_matlab_text(const ProgramMemory& memory, std::string_view name, TextWriter& out);

}  // namespace vorel2
