// The writers of the formats beyond the assembler's own (vorel2-image
// converts to them and vorel2-asm writes them too), and the one entry that
// writes any format that no template shapes. The forms that passes 7 to 11
// write come from the assembler's own writers.
#pragma once

#include <string_view>

#include "base/text_file.h"
#include "isa/program_memory.h"
#include "tools/image_format.h"

namespace vorel2 {

/// Intel MIF, hexadecimal, runs of one word as [a..b] ranges.
void write_mif(const ProgramMemory& memory, TextWriter& out);
/// Address-tagged hex: 64 lines "@AAAA" and 16 words, from @0000.
void write_mem(const ProgramMemory& memory, TextWriter& out);
/// $readmemb: 1024 lines of 18 binary digits.
void write_memb(const ProgramMemory& memory, TextWriter& out);
/// Word-addressed Intel HEX, one 3-byte word per record, then end of file.
void write_intel_hex(const ProgramMemory& memory, TextWriter& out);
/// 3072 bytes, 3 per word, most significant first.
void write_binary(const ProgramMemory& memory, TextWriter& out);
/// A self-contained C header: NAME_WORDS and the array NAME.
void write_c_header(const ProgramMemory& memory, std::string_view name, TextWriter& out);

/// Writes `memory` as `format`, any format but .coe, .v and .vhd, which a
/// template shapes; `name` names the MATLAB function and the C array.
void write_plain_image(const ProgramMemory& memory, ImageFormat format, std::string_view name,
                       TextWriter& out);

}  // namespace vorel2
