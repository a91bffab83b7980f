#include "isa/instruction_set.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace vorel2 {

namespace {

// Every pass looks up the mnemonic of every statement. A name of up to
// seven characters packs, with its length, into one 64-bit key; a multiplier
// found at compile time sends the 26 keys to 26 different slots, so one
// comparison of keys finds a mnemonic or rules it out.
constexpr std::size_t kMaxName = 7;
constexpr int kSlotBits = 7;
constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

constexpr std::uint64_t key_of(std::string_view text) {
  std::uint64_t key = 0;
  for (char c : text) key = key << 8 | static_cast<unsigned char>(c);
  // The length stands above the characters: "\0OR" is not "OR".
  return key | std::uint64_t{text.size()} << 56;
}

constexpr std::size_t slot_of(std::uint64_t key, std::uint64_t multiplier) {
  return static_cast<std::size_t>((key * multiplier) >> (64 - kSlotBits));
}

struct SlotTable {
  std::uint64_t multiplier = 0;
  // The index in kInstructions of the name in each slot, or -1.
  std::array<std::int8_t, kSlots> index{};
  std::array<std::uint64_t, kInstructions.size()> keys{};
};

constexpr bool fill(SlotTable& table) {
  table.index.fill(-1);
  for (std::size_t i = 0; i < kInstructions.size(); ++i) {
    std::size_t slot = slot_of(table.keys[i], table.multiplier);
    if (table.index[slot] >= 0) return false;
    table.index[slot] = static_cast<std::int8_t>(i);
  }
  return true;
}

constexpr SlotTable kSlotTable = [] {
  SlotTable table;
  for (std::size_t i = 0; i < kInstructions.size(); ++i) {
    if (kInstructions[i].name.size() > kMaxName) throw "a mnemonic longer than a key holds";
    table.keys[i] = key_of(kInstructions[i].name);
  }
  // Odd multipliers from a fixed sequence until one spreads the keys apart.
  std::uint64_t candidate = 0x9E3779B97F4A7C15ULL;
  for (;;) {
    table.multiplier = candidate | 1;
    if (fill(table)) return table;
    candidate = candidate * 6364136223846793005ULL + 1442695040888963407ULL;
  }
}();

}  // namespace

const Instruction* find_instruction(std::string_view mnemonic) {
  if (mnemonic.empty() || mnemonic.size() > kMaxName) return nullptr;
  const std::uint64_t key = key_of(mnemonic);
  const int index = kSlotTable.index[slot_of(key, kSlotTable.multiplier)];
  if (index < 0) return nullptr;
  const std::size_t i = static_cast<std::size_t>(index);
  return kSlotTable.keys[i] == key ? &kInstructions[i] : nullptr;
}

int flag_test_code(std::string_view word) {
  for (std::size_t c = 0; c < kFlagTests.size(); ++c) {
    if (kFlagTests[c] == word) return static_cast<int>(c);
  }
  return -1;
}

bool is_flag_test(std::string_view word) { return flag_test_code(word) >= 0; }

}  // namespace vorel2
