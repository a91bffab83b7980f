// Seeded random program images of valid instruction words, for the round
// trips: image k of seed s is always the same, so a failure can be replayed.
#pragma once

#include <cstdint>
#include <random>

#include "isa/decoder.h"
#include "isa/program_memory.h"

namespace vorel2::test {

/// A word that some instruction encodes to, every form and field drawn at
/// random.
inline std::uint32_t random_instruction(std::mt19937_64 &random) {
  std::uniform_int_distribution<std::size_t> pick(0, kInstructions.size() - 1);
  while (true) {
    DecodedWord d;
    d.instruction = &kInstructions[pick(random)];
    d.register_operand = random() % 2 == 0;
    d.conditional = random() % 2 == 0;
    d.enable = random() % 2 == 0;
    d.flag = static_cast<std::uint8_t>(random() % 4);
    d.x = static_cast<std::uint8_t>(random() % 32);
    d.y = static_cast<std::uint8_t>(random() % 32);
    d.k = static_cast<std::uint8_t>(random() % 256);
    d.address = static_cast<std::uint16_t>(random() % 1024);
    // Fields outside the instruction's form (an address for RETURN) make a
    // word no instruction encodes to; such a draw is made again.
    std::uint32_t word = encode_word(d);
    if (decode_word(word)) return word;
  }
}

/// Image `index` of `seed`. Most are programs with runs of 00000 of a
/// density of their own; some are extremes: every word a jump or call to a
/// target of its own (more targets than the assembler has labels), a
/// single word at 3FF, or nothing at all.
inline ProgramMemory random_image(std::uint64_t seed, std::uint64_t index) {
  std::mt19937_64 random(seed * 1000003 + index);
  ProgramMemory memory;
  switch (index % 50) {
    case 7: {
      for (std::size_t a = 0; a < ProgramMemory::kWords; ++a) {
        DecodedWord d;
        d.instruction = &kInstructions[random() % 2 == 0 ? 10 : 11];  // JUMP or CALL
        d.conditional = random() % 2 == 0;
        d.flag = static_cast<std::uint8_t>(random() % 4);
        d.address = static_cast<std::uint16_t>((a * 389 + index) % 1024);
        memory.store_word(a, encode_word(d));
      }
      return memory;
    }
    case 13:
      memory.store_word(ProgramMemory::kWords - 1, 0x3C001);  // ENABLE INTERRUPT
      return memory;
    case 29: return memory;
    default: break;
  }
  double zero_share = std::uniform_real_distribution<double>(0.0, 0.95)(random);
  std::size_t length = 1 + random() % ProgramMemory::kWords;
  for (std::size_t a = 0; a < length; ++a) {
    bool zero = std::uniform_real_distribution<double>(0.0, 1.0)(random) < zero_share;
    memory.store_word(a, zero ? 0 : random_instruction(random));
  }
  return memory;
}

}  // namespace vorel2::test
