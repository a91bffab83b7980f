// The program's name: the base of every output file and, in the outputs that
// carry it as an identifier, the VHDL entity, the Verilog module, the MATLAB
// function and the C array. It is checked by the rules of the languages the
// run writes, and only by those.
#pragma once

#include <string>
#include <string_view>

#include "asm/output_formats.h"

namespace vorel2 {

/// The source's file name without its folders and its last extension, with
/// its letter case kept: "src/PWM2.dvl" gives "PWM2".
std::string default_program_name(const std::string& source_path);

struct NameFault {
  /// What the name could not be, "the HDL entity and module"; empty when
  /// the name is fine.
  std::string role;
  /// Why not, for the user.
  std::string reason;
};

/// Whether `name` can name the outputs of a run that writes `formats`: a
/// file name without folders, and an identifier of the language of each of
/// .vhd, .v, .m and .h among them.
NameFault program_name_fault(std::string_view name, const FormatSet& formats);

}  // namespace vorel2
