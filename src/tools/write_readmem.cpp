/*
 * Writes the memory as text in two forms: hexadecimal rows that each start with an address tag,
 * and one line of 18 binary digits for each word.
 */
#include <string>

#include "base/text.h"
#include "tools/format_writers.h"

namespace vorel2 {

void write_mem(const ProgramMemory& memory, TextWriter& out) {
  for (std::size_t r = 0; r < ProgramMemory::kRows; ++r) {
    std::size_t first = r * ProgramMemory::kRowWords;
    std::string tag = "@0000";
    // Overwrites the four zeros after the "@" with the row's first word address: row 1 gives
    // @0010.
    put_hex_digits(tag.data() + 1, 4, first);
    out.write_text(tag);
    for (std::size_t c = 0; c < ProgramMemory::kRowWords; ++c) {
      out.write_text(" ");
      out.write_text(memory.text(first + c));
    }
    out.write_line("");
  }
}

void write_memb(const ProgramMemory& memory, TextWriter& out) {
  for (std::size_t a = 0; a < ProgramMemory::kWords; ++a) {
    std::string bits(18, '0');
    std::uint32_t word = memory.word(a);
    // Fills from the right, since the lowest bit of the word is taken first.
    for (std::size_t i = 18; i-- > 0; word >>= 1) bits[i] = static_cast<char>('0' + (word & 1));
    out.write_line(bits);
  }
}

}  // namespace vorel2
