#pragma once

#include <string_view>

#include "model/run_state.h"

namespace vorel2 {

/// Pass 8: fills "ROM_form.vhd" into the VHDL memory definition.
void write_vhdl_definition(const RunState& run, const std::string& template_path);
/// Pass 9: fills "ROM_form.v" into the Verilog memory definition.
void write_verilog_definition(const RunState& run, const std::string& template_path);

/// The lines of `hdl_template` after its "{begin template}" line, each with
/// its first "{name}" replaced by `name` and its first tag by the tag's init
/// string. A malformed tag ends the run with FatalError 9, whose report names
/// the line and `template_name`. Reads the template to its end; opening and
/// closing are the caller's.
void fill_hdl_template(const ProgramMemory& memory, std::string_view name, InputFile& hdl_template,
                       std::string_view template_name, TextWriter& out);

}  // namespace vorel2
