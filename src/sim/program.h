// The program as the core runs it: every word of the program memory decoded
// once, before the run, into an operation the execution loop switches on
// without looking at bits again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "isa/program_memory.h"

namespace vorel2::sim {

/// One operation per way an instruction can be written. The K forms take a
/// constant or port address, the R forms a register sY; the flag tests are
/// folded into the kind so that the loop tests a flag without a second switch.
enum class OpKind : std::uint8_t {
  kLoadK,
  kLoadR,
  kAndK,
  kAndR,
  kOrK,
  kOrR,
  kXorK,
  kXorR,
  kAddK,
  kAddR,
  kAddcyK,
  kAddcyR,
  kSubK,
  kSubR,
  kSubcyK,
  kSubcyR,
  kInputK,
  kInputR,
  kOutputK,
  kOutputR,
  kJump,
  kJumpZ,
  kJumpNZ,
  kJumpC,
  kJumpNC,
  kCall,
  kCallZ,
  kCallNZ,
  kCallC,
  kCallNC,
  kReturn,
  kReturnZ,
  kReturnNZ,
  kReturnC,
  kReturnNC,
  kSr0,
  kSr1,
  kSrx,
  kSra,
  kRr,
  kSl0,
  kSl1,
  kSlx,
  kSla,
  kRl,
  kReturniDisable,
  kReturniEnable,
  kEnableInterrupt,
  kDisableInterrupt,
  kInvalid,  ///< a word no instruction encodes to: a fault when it is about to run
};

struct Op {
  OpKind kind = OpKind::kInvalid;
  std::uint8_t x = 0;        ///< first register
  std::uint8_t operand = 0;  ///< the constant, port address or register sY
  std::uint16_t address = 0;
};

class Program {
 public:
  static constexpr std::size_t kWords = ProgramMemory::kWords;

  explicit Program(const ProgramMemory& memory);

  const Op& op(std::size_t address) const { return ops_[address]; }
  std::uint32_t word(std::size_t address) const { return words_[address]; }
  const std::array<Op, kWords>& ops() const { return ops_; }

  /// The operation of one word.
  static Op decode(std::uint32_t word);

 private:
  std::array<Op, kWords> ops_;
  std::array<std::uint32_t, kWords> words_;
};

}  // namespace vorel2::sim
