/*
 * Writes one data record for each word, then the fixed end record. Addresses count words, not
 * bytes, so they rise by 1 although every record carries three bytes.
 */
#include <array>

#include "base/text.h"
#include "tools/format_writers.h"

namespace vorel2 {

void write_intel_hex(const ProgramMemory& memory, TextWriter& out) {
  for (std::size_t a = 0; a < ProgramMemory::kWords; ++a) {
    std::uint32_t word = memory.word(a);
    // count, address (the word's), type 00, three bytes of the word
    std::array<unsigned, 7> bytes = {3,
                                     static_cast<unsigned>(a >> 8),
                                     static_cast<unsigned>(a & 0xFF),
                                     0,
                                     word >> 16,
                                     (word >> 8) & 0xFF,
                                     word & 0xFF};
    unsigned sum = 0;
    out.write_text(":");
    for (unsigned b : bytes) {
      out.write_text(hex2_text(b));
      sum += b;
    }
    // The checksum brings the sum of all bytes to 0 modulo 256. A zero word at 3FF sums to 261,
    // which gives FB; the outer modulo turns 256 into 00.
    out.write_line(hex2_text((256 - sum % 256) % 256));
  }
  out.write_line(":00000001FF");
}

}  // namespace vorel2
