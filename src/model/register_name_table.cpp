#include "model/register_name_table.h"

#include <utility>

#include "base/text.h"

namespace vorel2 {
namespace {

// The first, middle and last characters and the size tell the 32 default
// names apart; the multiplier spreads them over the slots.
std::size_t home_slot(std::string_view name, std::size_t slots) {
  auto byte = [](char c) { return static_cast<std::uint32_t>(static_cast<unsigned char>(c)); };
  std::uint32_t key = (byte(name.front()) << 24) ^ (byte(name[name.size() / 2]) << 16) ^
                      (byte(name.back()) << 8) ^ static_cast<std::uint32_t>(name.size());
  return static_cast<std::size_t>((key * 2654435761u) >> 26) % slots;
}

}  // namespace

RegisterNameTable::RegisterNameTable() {
  for (int n = 0; n < 32; ++n) names_[static_cast<std::size_t>(n)] = register_value_text(n);
  index_names();
}

void RegisterNameTable::rename(int n, std::string name) {
  names_[static_cast<std::size_t>(n)] = std::move(name);
  index_names();
}

void RegisterNameTable::index_names() {
  slots_.fill(0);
  for (std::size_t n = 0; n < names_.size(); ++n) {
    // No lookup is of an empty name.
    if (names_[n].empty()) continue;
    std::size_t slot = home_slot(names_[n], kSlots);
    while (slots_[slot] != 0) slot = (slot + 1) % kSlots;
    slots_[slot] = static_cast<std::uint8_t>(n + 1);
  }
}

int RegisterNameTable::find(std::string_view name) const {
  if (name.empty()) return -1;
  // 32 names in 64 slots: a probe always reaches an empty slot.
  for (std::size_t slot = home_slot(name, kSlots);; slot = (slot + 1) % kSlots) {
    const int entry = slots_[slot];
    if (entry == 0) return -1;
    if (names_[static_cast<std::size_t>(entry - 1)] == name) return entry - 1;
  }
}

std::string_view register_value(int n) {
  static constexpr std::array<std::string_view, 32> kValues = {
      "s00", "s01", "s02", "s03", "s04", "s05", "s06", "s07", "s08", "s09", "s0A",
      "s0B", "s0C", "s0D", "s0E", "s0F", "s10", "s11", "s12", "s13", "s14", "s15",
      "s16", "s17", "s18", "s19", "s1A", "s1B", "s1C", "s1D", "s1E", "s1F"};
  return kValues[static_cast<std::size_t>(n)];
}

std::string register_value_text(int n) { return std::string(register_value(n)); }

}  // namespace vorel2
