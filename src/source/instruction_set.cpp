/*
 * Searches the tables of the header from the front, comparing exactly, so callers upper-case a
 * word before they ask.
 */
#include "source/instruction_set.h"

namespace vorel2 {

const Instruction* find_instruction(std::string_view mnemonic) {
  for (const Instruction& instruction : kInstructions) {
    if (instruction.name == mnemonic) return &instruction;
  }
  return nullptr;
}

// The position in kFlagTests is the code itself: "NZ" gives 1, "NC" gives 3.
int flag_test_code(std::string_view word) {
  for (std::size_t c = 0; c < kFlagTests.size(); ++c) {
    if (kFlagTests[c] == word) return static_cast<int>(c);
  }
  return -1;
}

bool is_flag_test(std::string_view word) { return flag_test_code(word) >= 0; }

}  // namespace vorel2
