// The decoder: an 18-bit code back to its instruction and operands, through
// the same instruction table the encoder builds codes from. The image tools
// disassemble with it and the simulator predecodes programs with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "isa/instruction_set.h"

namespace vorel2 {

/// One code, taken apart. Only the fields of the instruction's form mean
/// anything; the others are 0.
struct DecodedWord {
  const Instruction* instruction = nullptr;
  /// The register form (sY) of LOAD .. SUBCY, or the register port (sY).
  bool register_operand = false;
  /// JUMP, CALL or RETURN with a flag test.
  bool conditional = false;
  /// The flag test's code C: Z 0, NZ 1, C 2, NC 3.
  std::uint8_t flag = 0;
  std::uint8_t x = 0;  ///< first register
  std::uint8_t y = 0;  ///< second register
  std::uint8_t k = 0;  ///< constant or port address
  std::uint16_t address = 0;
  /// RETURNI ENABLE (true) or RETURNI DISABLE.
  bool enable = false;
};

/// The instruction that encodes to `word`, or nothing when no instruction
/// does (a code with a bit set outside its fields, or above bit 17).
std::optional<DecodedWord> decode_word(std::uint32_t word);

/// True when control can go on to the next word after `decoded`: every
/// instruction but an unconditional JUMP or RETURN and RETURNI (a CALL goes
/// on there once its routine returns).
bool runs_on(const DecodedWord& decoded);

/// True for an instruction that enables interrupts: ENABLE INTERRUPT and
/// RETURNI ENABLE.
bool enables_interrupts(const DecodedWord& decoded);

/// The code of a decoded word: decode_word(encode_word(d)) gives d back.
std::uint32_t encode_word(const DecodedWord& decoded);

/// The statement as the assembler accepts it and encodes back to the same
/// code: "ADD s01, s1F", "JUMP NZ, 01A", "INPUT s02, (s05)", "RETURNI ENABLE",
/// "ENABLE INTERRUPT". Registers are named by their default names, constants
/// and ports by two hex digits, addresses by three.
std::string disassemble(const DecodedWord& decoded);

}  // namespace vorel2
