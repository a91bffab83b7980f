/*
 * Writes each word as three raw bytes, highest first, with nothing between words: 2A5F3 becomes 02
 * A5 F3, and 1024 words make 3072 bytes.
 */
#include "tools/format_writers.h"

namespace vorel2 {

void write_binary(const ProgramMemory& memory, TextWriter& out) {
  for (std::size_t a = 0; a < ProgramMemory::kWords; ++a) {
    std::uint32_t word = memory.word(a);
    const char bytes[3] = {static_cast<char>(word >> 16), static_cast<char>((word >> 8) & 0xFF),
                           static_cast<char>(word & 0xFF)};
    out.write_text(std::string_view(bytes, 3));
  }
}

}  // namespace vorel2
