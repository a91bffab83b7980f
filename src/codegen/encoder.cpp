/*
 * Turns one parsed statement into its instruction word, written as a string of '0' and '1'
 * characters. encode_statement picks an encoder by mnemonic, and that encoder joins opcode,
 * register, condition and constant fields from left to right. The complete literals are 18
 * characters long. Nothing is kept between calls, and an unknown mnemonic gives an empty string.
 */
#include "codegen/encoder.h"

#include "driver/helpers.h"
#include "source/instruction_set.h"

namespace vorel2 {
namespace {

const char* condition_bits(const std::string& flag) {
  if (flag == "Z") return "00";
  if (flag == "NZ") return "01";
  if (flag == "C") return "10";
  // Any flag other than the three above, not just one particular name, ends up here.
  return "11";
}

// The low 5 bits of a register number given as two hex digits.
std::string register_bits(const std::string& two_digits) {
  // For "0A", 00001010 loses its first three bits and leaves 01010.
  return hex_to_bits(two_digits).substr(3);
}

std::string last_two(const std::string& text) {
  return text.size() < 2 ? text : text.substr(text.size() - 2);
}

const char* operation_bits(const std::string& m) {
  if (m == "LOAD") return "000";
  if (m == "AND") return "001";
  if (m == "OR") return "010";
  if (m == "XOR") return "011";
  if (m == "ADD") return "100";
  if (m == "ADDCY") return "101";
  if (m == "SUB") return "110";
  if (m == "SUBCY") return "111";
  // Null tells encode_statement that this is no arithmetic mnemonic, so it goes on to the later
  // tests.
  return nullptr;
}

std::string encode_jump_or_call(const StatementRecord& s) {
  std::string bits = "1101";
  bits += s.instruction == "JUMP" ? "0" : "1";
  // With one operand, that operand is the target; with two, the first is the condition and the
  // target moves to the second.
  if (s.op2_value.empty()) return bits + "000" + hex_to_bits(s.op1_value);
  return bits + "1" + condition_bits(s.op1_value) + hex_to_bits(s.op2_value);
}

std::string encode_return(const StatementRecord& s) {
  std::string bits = "10010";
  if (s.op1_value.empty()) {
    bits += "000";
  } else {
    bits += "1";
    bits += condition_bits(s.op1_value);
  }
  return bits + "0000000000";
}

// Direction, mode and fill follow from the letters of the mnemonic.
std::string encode_shift_or_rotate(const StatementRecord& s) {
  const std::string& m = s.instruction;
  // Reads the second letter, so the mnemonic must not be empty. SRX gives direction 1, mode 01 and
  // fill 0.
  bool left = m[1] == 'L';
  char last = m.back();
  const char* mode = "11";
  if (last == 'X') mode = left ? "10" : "01";
  else if (last == 'A') mode = "00";
  else if (last == 'R') mode = "10";
  else if (last == 'L') mode = "01";
  return "10100" + register_bits(last_two(s.op1_value)) + "0000" + (left ? "0" : "1") + mode +
         (last == '1' ? "1" : "0");
}

std::string encode_arithmetic(const StatementRecord& s, const char* operation) {
  // A leading 's' marks a register; other text is encoded as a constant.
  bool register_form = !s.op2_value.empty() && s.op2_value[0] == 's';
  std::string bits = std::string("0") + (register_form ? "1" : "0") + operation +
                     register_bits(last_two(s.op1_value));
  if (register_form) return bits + register_bits(last_two(s.op2_value)) + "000";
  return bits + hex_to_bits(s.op2_value);
}

std::string encode_port(const StatementRecord& s) {
  bool register_port = !s.op2_value.empty() && s.op2_value[0] == '(';
  std::string bits = std::string("1") + (register_port ? "1" : "0") + "00" +
                     (s.instruction == "INPUT" ? "0" : "1") + register_bits(last_two(s.op1_value));
  // Skips two characters, so "(s0A)" yields "0A".
  if (register_port) return bits + register_bits(s.op2_value.substr(2, 2)) + "000";
  return bits + hex_to_bits(s.op2_value);
}

}  // namespace

std::string encode_statement(const StatementRecord& s) {
  const std::string& m = s.instruction;
  if (m == "JUMP" || m == "CALL") return encode_jump_or_call(s);
  if (m == "RETURN") return encode_return(s);
  if (is_shift_or_rotate(m)) return encode_shift_or_rotate(s);
  if (const char* operation = operation_bits(m)) return encode_arithmetic(s, operation);
  if (m == "INPUT" || m == "OUTPUT") return encode_port(s);
  if (m == "RETURNI") {
    // Any operand but ENABLE gives the form ending in 0.
    return s.operand1 == "ENABLE" ? "101100000000000001" : "101100000000000000";
  }
  if (m == "ENABLE") return "111100000000000001";
  if (m == "DISABLE") return "111100000000000000";
  return std::string();
}

}  // namespace vorel2
