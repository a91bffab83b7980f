// Until the writers of passes 7 to 11 take a memory, a name and an output of
// the caller's, these stand in for them with the same declarations. They go
// when the writers/ headers declare the same functions.
#pragma once

#include <string_view>

#include "codegen/program_memory.h"
#include "driver/platform.h"

namespace vorel2 {

void write_coefficient_text(const ProgramMemory& memory, std::string_view name, InputFile& coe_template, TextWriter& out);
void fill_hdl_template(const ProgramMemory& memory, std::string_view name, InputFile& hdl_template,
                       std::string_view template_name, TextWriter& out);
void write_matlab_text(const ProgramMemory& memory, std::string_view name, TextWriter& out);
void write_hex_dump(const ProgramMemory& memory, TextWriter& out);
void write_dec_dump(const ProgramMemory& memory, TextWriter& out);

}  // namespace vorel2
