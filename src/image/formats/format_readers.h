// One reader per image format. Each reads the whole file, throws the
// FatalError of image_error.h at its first fault, and gives all 1024 words.
#pragma once

#include "image/formats/input_bytes.h"
#include "isa/program_memory.h"

namespace vorel2 {

/// $readmemh (radix 16: .hex, .mem) or $readmemb (radix 2: .memb) text:
/// words, "@address" lines, "_" separators, // and /* */ comments.
ProgramMemory read_readmem(InputBytes& file, int radix);
/// The decimal dump: 1024 decimal numbers.
ProgramMemory read_decimal_dump(InputBytes& file);
/// A coefficient file: memory_initialization_radix, then a vector of 1024.
ProgramMemory read_coefficient_file(InputBytes& file);
/// The MATLAB-syntax function: 1024 decimal numbers between "[" and "]".
ProgramMemory read_matlab_file(InputBytes& file);
/// An Intel memory initialisation file of WIDTH=18 and DEPTH=1024.
ProgramMemory read_mif(InputBytes& file);
/// Word-addressed Intel HEX, 3 bytes to a word.
ProgramMemory read_intel_hex(InputBytes& file);
/// 3072 bytes, 3 to a word, most significant first.
ProgramMemory read_binary(InputBytes& file);
/// A C array of 1024 integer literals.
ProgramMemory read_c_header(InputBytes& file);
/// The 64 INIT_xx and 8 INITP_xx strings of a VHDL or Verilog file, outside
/// its comments (-- in VHDL, // and /* */ in Verilog).
ProgramMemory read_hdl_init_strings(InputBytes& file, bool verilog);

}  // namespace vorel2
