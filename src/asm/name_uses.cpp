#include "asm/name_uses.h"

namespace vorel2 {
namespace {

// Room for the names of a full label table before the first growth: a
// vector or a string that doubled as it grew would cost more than the names.
constexpr std::size_t kFirstNames = 1024;
constexpr std::size_t kFirstSlots = 2 * kFirstNames;
constexpr std::size_t kFirstBytes = 16 * kFirstNames;

// FNV-1a: a few instructions a byte for names of a few bytes.
std::uint32_t hash_of(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

}  // namespace

NameUses::NameUses() : slots_(kFirstSlots, 0) {
  bytes_.reserve(kFirstBytes);
  names_.reserve(kFirstNames);
  definitions_.reserve(kFirstNames);
}

void NameUses::define(std::string_view name, int line, WordPlace place) {
  definitions_.push_back({find_or_add(name), line, place});
}

void NameUses::use(std::string_view name) { names_[find_or_add(name)].used = true; }

std::uint32_t NameUses::find_or_add(std::string_view name) {
  const std::uint32_t hash = hash_of(name);
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = hash & mask;
  for (; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const Name& known = names_[slots_[slot] - 1];
    if (known.hash == hash && text(known) == name) return slots_[slot] - 1;
  }
  const auto index = static_cast<std::uint32_t>(names_.size());
  names_.push_back({static_cast<std::uint32_t>(bytes_.size()),
                    static_cast<std::uint32_t>(name.size()), hash, false});
  bytes_.append(name);
  slots_[slot] = index + 1;
  if (2 * names_.size() > slots_.size()) grow();
  return index;
}

void NameUses::grow() {
  slots_.assign(2 * slots_.size(), 0);
  const std::size_t mask = slots_.size() - 1;
  for (std::uint32_t i = 0; i < names_.size(); ++i) {
    std::size_t slot = names_[i].hash & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = i + 1;
  }
}

}  // namespace vorel2
