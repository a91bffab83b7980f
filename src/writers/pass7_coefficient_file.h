#pragma once

#include <string_view>

#include "model/run_state.h"

namespace vorel2 {

/// Pass 7: the header lines of "ROM_form.coe", then the 1024 words in 64
/// rows of 16.
void write_coefficient_file(const RunState& run, const std::string& template_path);

/// The coefficient text of `memory`: the non-empty lines of `coe_template`,
/// each with its first "{name}" replaced by `name`, then the rows of words.
/// Reads the template to its end; opening and closing are the caller's.
void write_coefficient_text(const ProgramMemory& memory, std::string_view name,
                            InputFile& coe_template, TextWriter& out);

}  // namespace vorel2
