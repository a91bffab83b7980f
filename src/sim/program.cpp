#include "sim/program.h"

#include "isa/decoder.h"

namespace vorel2::sim {
namespace {

// The instructions' places in kInstructions, which lists them as the
// language does: the eight register instructions first, the shifts in a row.
constexpr std::size_t kInput = 8;
constexpr std::size_t kOutput = 9;
constexpr std::size_t kJump = 10;
constexpr std::size_t kCall = 11;
constexpr std::size_t kReturn = 12;
constexpr std::size_t kFirstShift = 13;
constexpr std::size_t kReturni = 23;
constexpr std::size_t kEnable = 24;

OpKind offset(OpKind first, std::size_t by) {
  return static_cast<OpKind>(static_cast<std::size_t>(first) + by);
}

// JUMP, CALL and RETURN: the unconditional kind, then Z, NZ, C, NC in the
// order of their code C.
OpKind with_flag_test(OpKind unconditional, const DecodedWord& d) {
  return d.conditional ? offset(unconditional, 1u + d.flag) : unconditional;
}

OpKind kind_of(std::size_t index, const DecodedWord& d) {
  const std::size_t register_form = d.register_operand ? 1 : 0;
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
  if (index < kReturni) return offset(OpKind::kSr0, index - kFirstShift);
  return OpKind::kDisableInterrupt;
}

static_assert(kInstructions[kInput].name == "INPUT" && kInstructions[kOutput].name == "OUTPUT");
static_assert(kInstructions[kJump].name == "JUMP" && kInstructions[kCall].name == "CALL");
static_assert(kInstructions[kReturn].name == "RETURN" && kInstructions[kReturni].name == "RETURNI");
static_assert(kInstructions[kFirstShift].name == "SR0" && kInstructions[kReturni - 1].name == "RL");
static_assert(kInstructions[kEnable].name == "ENABLE" &&
              kInstructions[kEnable + 1].name == "DISABLE");

}  // namespace

Op Program::decode(std::uint32_t word) {
  std::optional<DecodedWord> d = decode_word(word);
  if (!d) return Op{};
  const auto index = static_cast<std::size_t>(d->instruction - kInstructions.data());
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
