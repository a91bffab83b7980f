#include "isa/instruction_set.h"

#include <array>
#include <cstddef>

namespace vorel2 {

namespace {

// Every pass looks up the mnemonic of every statement: through a hash
// table built at compile time, one comparison finds it or rules it out.
constexpr std::size_t kSlots = 64;  // a power of two, over twice the names

constexpr std::size_t slot_of(std::string_view text) {
  std::size_t h = text.size();
  for (char c : text) h = h * 31 + static_cast<unsigned char>(c);
  return h % kSlots;
}

// The index in kInstructions of the name in each slot, or -1; a name whose
// slot is taken goes to the next free one.
constexpr std::array<int, kSlots> kSlotTable = [] {
  std::array<int, kSlots> table{};
  table.fill(-1);
  for (std::size_t i = 0; i < kInstructions.size(); ++i) {
    std::size_t slot = slot_of(kInstructions[i].name);
    while (table[slot] >= 0) slot = (slot + 1) % kSlots;
    table[slot] = static_cast<int>(i);
  }
  return table;
}();

}  // namespace

const Instruction* find_instruction(std::string_view mnemonic) {
  if (mnemonic.empty()) return nullptr;
  for (std::size_t slot = slot_of(mnemonic); kSlotTable[slot] >= 0; slot = (slot + 1) % kSlots) {
    const Instruction& instruction = kInstructions[static_cast<std::size_t>(kSlotTable[slot])];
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

bool is_flag_test(std::string_view word) { return flag_test_code(word) >= 0; }

}  // namespace vorel2
