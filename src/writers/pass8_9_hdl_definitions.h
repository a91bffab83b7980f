#pragma once

#include "driver/run_state.h"

namespace vorel2 {

/// Pass 8: fills "ROM_form.vhd" into the VHDL memory definition.
void write_vhdl_definition(const RunState& run);
/// Pass 9: fills "ROM_form.v" into the Verilog memory definition.
void write_verilog_definition(const RunState& run);

}  // namespace vorel2
