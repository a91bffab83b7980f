#include "listing/encoder.h"

#include <cstdint>
#include <optional>

#include "base/conversions.h"
#include "base/text.h"
#include "isa/decoder.h"
#include "isa/instruction_set.h"

namespace vorel2 {
namespace {

constexpr int kCodeBits = 18;

// The value of upper-case hex digits, two or three of them. Pass 4 writes
// nothing else into the value fields, so any other character is the fatal
// condition of a bad hexadecimal digit, as in hex_to_bits.
std::uint32_t hex_digits_value(std::string_view digits) {
  if (!all_hex_digits(digits)) throw FatalError{FatalCode::kIllegalFunctionCall};
  return static_cast<std::uint32_t>(hex_value(digits));
}

std::string_view last_two(std::string_view text) {
  return text.size() < 2 ? text : text.substr(text.size() - 2);
}

// A register value text "sNN": its number, of which the code keeps 5 bits.
std::uint8_t register_number(std::string_view digits) {
  return static_cast<std::uint8_t>(hex_digits_value(digits) & code_bits::kRegisterMask);
}

std::uint8_t constant_value(std::string_view digits) {
  return static_cast<std::uint8_t>(hex_digits_value(digits) & code_bits::kConstantMask);
}

// Three digits 000 to 3FF, of whose 12 bits the code keeps the last 10.
std::uint16_t address_value(std::string_view digits) {
  return static_cast<std::uint16_t>(hex_digits_value(digits) & code_bits::kAddressMask);
}

// Pass 2 lets only the four flag tests through; anything else is given NC's
// code, 11, the last of them.
std::uint8_t flag_code(std::string_view flag) {
  int code = flag_test_code(flag);
  return static_cast<std::uint8_t>(code < 0 ? static_cast<int>(kFlagTests.size()) - 1 : code);
}

// The operand fields of the statement, read from the values pass 4 wrote.
void take_operands(const StatementView& s, DecodedWord& d) {
  switch (d.instruction->form) {
    case OperandForm::kRegisterAndOperand:
      d.x = register_number(last_two(s.op1_value));
      d.register_operand = !s.op2_value.empty() && s.op2_value[0] == 's';
      if (d.register_operand)
        d.y = register_number(last_two(s.op2_value));
      else
        d.k = constant_value(s.op2_value);
      return;
    case OperandForm::kRegisterAndPort:
      d.x = register_number(last_two(s.op1_value));
      d.register_operand = !s.op2_value.empty() && s.op2_value[0] == '(';
      if (d.register_operand)
        d.y = register_number(s.op2_value.substr(2, 2));
      else
        d.k = constant_value(s.op2_value);
      return;
    case OperandForm::kAddress:
      d.conditional = !s.op2_value.empty();
      if (d.conditional) d.flag = flag_code(s.op1_value);
      d.address = address_value(d.conditional ? s.op2_value : s.op1_value);
      return;
    case OperandForm::kOptionalFlag:
      d.conditional = !s.op1_value.empty();
      if (d.conditional) d.flag = flag_code(s.op1_value);
      return;
    case OperandForm::kRegister: d.x = register_number(last_two(s.op1_value)); return;
    case OperandForm::kEnableOrDisable: d.enable = s.operand1 == kEnableWord; return;
    case OperandForm::kInterrupt: return;
  }
}

std::string bit_text(std::uint32_t code) {
  std::string bits(kCodeBits, '0');
  for (int i = 0; i < kCodeBits; ++i) {
    if ((code >> i) & 1) bits[static_cast<std::size_t>(kCodeBits - 1 - i)] = '1';
  }
  return bits;
}

// The code of the statement; none for directives and statements without
// an instruction.
std::optional<std::uint32_t> encode_code(const StatementView& s) {
  const Instruction* instruction = find_instruction(s.instruction);
  if (instruction == nullptr) return std::nullopt;
  return encode_instruction_word(*instruction, s);
}

}  // namespace

std::string encode_statement(const StatementRecord& statement) {
  return encode_statement(view_of(statement));
}

std::string encode_statement(const StatementView& s) {
  std::optional<std::uint32_t> code = encode_code(s);
  return code ? bit_text(*code) : std::string();
}

std::string encode_statement_hex(const StatementView& s) {
  std::optional<std::uint32_t> code = encode_code(s);
  return code ? std::string(CodeDigits(*code).text()) : std::string();
}

std::uint32_t encode_instruction_word(const Instruction& instruction, const StatementView& s) {
  DecodedWord d;
  d.instruction = &instruction;
  take_operands(s, d);
  return encode_word(d);
}

std::optional<std::uint32_t> encode_statement_word(const StatementView& s) {
  return encode_code(s);
}

CodeDigits::CodeDigits(std::uint32_t code) { put_hex_digits(digits_.data(), digits_.size(), code); }

}  // namespace vorel2
