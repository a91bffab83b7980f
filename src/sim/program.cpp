/*
 * Decodes every word of the program memory when a Program is built, keeping the raw word beside
 * its operation. The kind is mostly found by arithmetic on enumerator positions, so the order of
 * OpKind must follow the order of the instruction indexes.
 */
#include "sim/program.h"

#include "isa/decoder.h"

namespace vorel2::sim {
namespace {

using namespace instruction_index;

OpKind offset(OpKind first, std::size_t by) {
  return static_cast<OpKind>(static_cast<std::size_t>(first) + by);
}

// JUMP, CALL and RETURN: the unconditional kind, then Z, NZ, C, NC in the
// order of their code C.
OpKind with_flag_test(OpKind unconditional, const DecodedWord& d) {
  // The 1 steps over the unconditional kind: for JUMP, flag 0 gives kJumpZ and flag 3 gives
  // kJumpNC.
  return d.conditional ? offset(unconditional, 1u + d.flag) : unconditional;
}

OpKind kind_of(std::size_t index, const DecodedWord& d) {
  const std::size_t register_form = d.register_operand ? 1 : 0;
  // These kinds stand in pairs, K before R: index 1 in register form gives 2 * 1 + 1 = 3, which is
  // kAndR.
  if (index < kInput) return offset(OpKind::kLoadK, 2 * index + register_form);
  switch (index) {
    case kInput: return offset(OpKind::kInputK, register_form);
    case kOutput: return offset(OpKind::kOutputK, register_form);
    case kJump: return with_flag_test(OpKind::kJump, d);
    case kCall: return with_flag_test(OpKind::kCall, d);
    case kReturn: return with_flag_test(OpKind::kReturn, d);
    case kReturni: return d.enable ? OpKind::kReturniEnable : OpKind::kReturniDisable;
    case kEnable: return OpKind::kEnableInterrupt;
    default: break;
  }
  // The switch has already returned for the other indexes below kReturni, so only the shifts and
  // rotates are left here.
  if (index < kReturni) return offset(OpKind::kSr0, index - kFirstShift);
  return OpKind::kDisableInterrupt;
}

}  // namespace

Op Program::decode(std::uint32_t word) {
  std::optional<DecodedWord> d = decode_word(word);
  // A default Op has the kind kInvalid, so a bad word does no harm until the run reaches it.
  if (!d) return Op{};
  const std::size_t index = index_of(*d->instruction);
  Op op;
  op.kind = kind_of(index, *d);
  op.x = d->x;
  op.operand = d->register_operand ? d->y : d->k;
  op.address = d->address;
  return op;
}

Program::Program(const ProgramMemory& memory) {
  for (std::size_t a = 0; a < kWords; ++a) {
    words_[a] = memory.word(a);
    ops_[a] = decode(words_[a]);
  }
}

}  // namespace vorel2::sim
