// The reserved words of the two HDLs the memory definitions are written in,
// which a module or entity name must not be: VHDL-2008 (whose words ignore
// letter case) and Verilog-2005.
#pragma once

#include <string_view>

namespace vorel2 {

/// True for a VHDL-2008 reserved word, in any letter case.
bool is_vhdl_reserved_word(std::string_view name);
/// True for a Verilog-2005 keyword (Verilog compares case-sensitively).
bool is_verilog_keyword(std::string_view name);

}  // namespace vorel2
