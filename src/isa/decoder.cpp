#include "isa/decoder.h"

#include <array>
#include <cstddef>

#include "base/text.h"

namespace vorel2 {
namespace {

using namespace code_bits;

constexpr std::uint32_t kXField = kRegisterMask << kXShift;
constexpr std::uint32_t kYField = kRegisterMask << kYShift;
constexpr std::uint32_t kFlagField = kFlagMask << kFlagShift;

// One way of writing an instruction: the fixed bits and the operand fields.
struct Variant {
  std::uint32_t fixed = 0;
  std::uint32_t fields = 0;
  bool register_operand = false;
  bool conditional = false;
  bool enable = false;
};

// At most two variants per instruction; `count` says how many are used.
struct Variants {
  Variant v[2];
  int count;
};

constexpr Variants variants_of(const Instruction& in) {
  const std::uint32_t op = in.opcode;
  switch (in.form) {
    case OperandForm::kRegisterAndOperand:
    case OperandForm::kRegisterAndPort:
      return {{{op, kXField | kConstantMask}, {op | kRegisterForm, kXField | kYField, true}}, 2};
    case OperandForm::kAddress:
      return {{{op, kAddressMask}, {op | kConditional, kFlagField | kAddressMask, false, true}}, 2};
    case OperandForm::kOptionalFlag:
      return {{{op, 0}, {op | kConditional, kFlagField, false, true}}, 2};
    case OperandForm::kRegister: return {{{op, kXField}, {}}, 1};
    case OperandForm::kEnableOrDisable:
      return {{{op, 0}, {op | kEnable, 0, false, false, true}}, 2};
    case OperandForm::kInterrupt: return {{{op, 0}, {}}, 1};
  }
  return {{}, 0};
}

// Every variant of every instruction, with the instruction it writes.
struct TableVariant {
  const Instruction* instruction = nullptr;
  Variant variant;
};
constexpr std::size_t kVariantCount = [] {
  std::size_t n = 0;
  for (const Instruction& in : kInstructions) n += static_cast<std::size_t>(variants_of(in).count);
  return n;
}();
constexpr std::array<TableVariant, kVariantCount> kVariants = [] {
  std::array<TableVariant, kVariantCount> all{};
  std::size_t n = 0;
  for (const Instruction& in : kInstructions) {
    Variants vs = variants_of(in);
    for (int i = 0; i < vs.count; ++i) all[n++] = {&in, vs.v[i]};
  }
  return all;
}();

// Every word is decoded by one lookup: the bits b17..b12 and b3..b0 of a
// code leave at most one variant that can match it, so a table over those
// ten bits names that variant, and one comparison of the other bits accepts
// or refuses the word.
constexpr std::uint32_t kKeyHigh = 0x3F000;
constexpr std::uint32_t kKeyLow = 0x0000F;
constexpr std::size_t kKeys = 1024;
constexpr std::uint8_t kNoVariant = 0xFF;

constexpr std::size_t key_of(std::uint32_t word) {
  return ((word & kKeyHigh) >> 8) | (word & kKeyLow);
}
constexpr std::uint32_t key_bits(std::size_t key) {
  return static_cast<std::uint32_t>(((key << 8) & kKeyHigh) | (key & kKeyLow));
}
// Some word with these key bits can match the variant.
constexpr bool may_match(const Variant& v, std::size_t key) {
  return ((key_bits(key) ^ v.fixed) & (kKeyHigh | kKeyLow) & ~v.fields) == 0;
}

struct KeyTable {
  std::array<std::uint8_t, kKeys> variant{};
  bool unambiguous = true;  // no key may match two variants
};
constexpr KeyTable kKeyTable = [] {
  KeyTable table;
  table.variant.fill(kNoVariant);
  for (std::size_t key = 0; key < kKeys; ++key) {
    for (std::size_t i = 0; i < kVariantCount; ++i) {
      if (!may_match(kVariants[i].variant, key)) continue;
      if (table.variant[key] != kNoVariant) table.unambiguous = false;
      table.variant[key] = static_cast<std::uint8_t>(i);
    }
  }
  return table;
}();
static_assert(kVariantCount < kNoVariant && kKeyTable.unambiguous,
              "each key of the decoding table must leave at most one variant");

DecodedWord fields_of(const Instruction& in, const Variant& variant, std::uint32_t word) {
  DecodedWord d;
  d.instruction = &in;
  d.register_operand = variant.register_operand;
  d.conditional = variant.conditional;
  d.enable = variant.enable;
  // The flag and address fields of JUMP, CALL and RETURN overlap X's bits:
  // only a form whose fields hold all of X names a register there.
  if ((variant.fields & kXField) == kXField)
    d.x = static_cast<std::uint8_t>((word >> kXShift) & kRegisterMask);
  if (variant.register_operand) {
    d.y = static_cast<std::uint8_t>((word >> kYShift) & kRegisterMask);
  } else if (in.form == OperandForm::kRegisterAndOperand ||
             in.form == OperandForm::kRegisterAndPort) {
    d.k = static_cast<std::uint8_t>(word & kConstantMask);
  }
  if (variant.conditional) d.flag = static_cast<std::uint8_t>((word >> kFlagShift) & kFlagMask);
  if (in.form == OperandForm::kAddress) d.address = static_cast<std::uint16_t>(word & kAddressMask);
  return d;
}

// Built by append: g++ 12 at -O3 takes "s" + std::string for an overlapping
// copy (-Wrestrict).
std::string register_name(std::uint8_t number) {
  return std::string("s").append(hex2_text(number));
}

}  // namespace

bool runs_on(const DecodedWord& decoded) {
  switch (control_flow(*decoded.instruction)) {
    case ControlFlow::kJump:
    case ControlFlow::kReturn: return decoded.conditional;
    case ControlFlow::kReturnFromInterrupt: return false;
    default: return true;
  }
}

bool enables_interrupts(const DecodedWord& decoded) {
  switch (decoded.instruction->form) {
    case OperandForm::kEnableOrDisable: return decoded.enable;
    case OperandForm::kInterrupt: return (decoded.instruction->opcode & kEnable) != 0;
    default: return false;
  }
}

std::optional<DecodedWord> decode_word(std::uint32_t word) {
  if (word > kWordMask) return std::nullopt;
  std::uint8_t index = kKeyTable.variant[key_of(word)];
  if (index == kNoVariant) return std::nullopt;
  const TableVariant& entry = kVariants[index];
  if ((word & ~entry.variant.fields) != entry.variant.fixed) return std::nullopt;
  return fields_of(*entry.instruction, entry.variant, word);
}

std::uint32_t encode_word(const DecodedWord& d) {
  const Instruction& in = *d.instruction;
  std::uint32_t word = in.opcode;
  switch (in.form) {
    case OperandForm::kRegisterAndOperand:
    case OperandForm::kRegisterAndPort:
      word |= static_cast<std::uint32_t>(d.x) << kXShift;
      if (d.register_operand)
        return word | kRegisterForm | static_cast<std::uint32_t>(d.y) << kYShift;
      return word | d.k;
    case OperandForm::kAddress:
    case OperandForm::kOptionalFlag:
      if (d.conditional) word |= kConditional | static_cast<std::uint32_t>(d.flag) << kFlagShift;
      return word | (d.address & kAddressMask);
    case OperandForm::kRegister: return word | static_cast<std::uint32_t>(d.x) << kXShift;
    case OperandForm::kEnableOrDisable: return d.enable ? word | kEnable : word;
    case OperandForm::kInterrupt: return word;
  }
  return word;
}

std::string disassemble(const DecodedWord& d) {
  const Instruction& in = *d.instruction;
  std::string text(in.name);
  std::string flag = d.conditional ? std::string(kFlagTests[d.flag]) : std::string();
  switch (in.form) {
    case OperandForm::kRegisterAndOperand:
      return text + " " + register_name(d.x) + ", " +
             (d.register_operand ? register_name(d.y) : hex2_text(d.k));
    case OperandForm::kRegisterAndPort:
      return text + " " + register_name(d.x) + ", " +
             (d.register_operand ? std::string("(").append(register_name(d.y)).append(")")
                                 : hex2_text(d.k));
    case OperandForm::kAddress:
      return text + " " + (d.conditional ? flag + ", " : std::string()) + hex3_text(d.address);
    case OperandForm::kOptionalFlag: return d.conditional ? text + " " + flag : text;
    case OperandForm::kRegister: return text + " " + register_name(d.x);
    case OperandForm::kEnableOrDisable:
      return text.append(" ").append(d.enable ? kEnableWord : kDisableWord);
    case OperandForm::kInterrupt: return text.append(" ").append(kInterruptWord);
  }
  return text;
}

}  // namespace vorel2
