#include "source/instruction_set.h"

namespace vorel2 {

const Instruction* find_instruction(std::string_view mnemonic) {
  for (const Instruction& instruction : kInstructions) {
    if (instruction.name == mnemonic) return &instruction;
  }
  return nullptr;
}

int flag_test_code(std::string_view word) {
  for (std::size_t c = 0; c < kFlagTests.size(); ++c) {
    if (kFlagTests[c] == word) return static_cast<int>(c);
  }
  return -1;
}

namespace {

bool has_form(std::string_view mnemonic, OperandForm form) {
  const Instruction* instruction = find_instruction(mnemonic);
  return instruction != nullptr && instruction->form == form;
}

}  // namespace

bool is_arithmetic_or_logic(std::string_view mnemonic) {
  return has_form(mnemonic, OperandForm::kRegisterAndOperand);
}

bool is_shift_or_rotate(std::string_view mnemonic) {
  return has_form(mnemonic, OperandForm::kRegister);
}

bool is_flag_test(std::string_view word) { return flag_test_code(word) >= 0; }

}  // namespace vorel2
