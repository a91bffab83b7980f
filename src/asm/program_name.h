// The program's name: the VHDL entity, the Verilog module and the base of
// every output file. It must be an identifier in both languages.
#pragma once

#include <string>
#include <string_view>

namespace vorel2 {

/// The source's file name without its folders and its last extension, with
/// its letter case kept: "src/PWM2.dvl" gives "PWM2".
std::string default_program_name(const std::string& source_path);

/// Empty when `name` is a legal VHDL and Verilog identifier and a keyword of
/// neither language; otherwise why it is not, for the user.
std::string hdl_name_fault(std::string_view name);

}  // namespace vorel2
