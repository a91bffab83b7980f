#include "asm/name_uses.h"

namespace vorel2 {
namespace {

// Room for the names of a full label table before the first growth: a
// vector or a string that doubled as it grew would cost more than the names.
constexpr std::size_t kFirstNames = 1024;
constexpr std::size_t kFirstBytes = 16 * kFirstNames;

}  // namespace

NameUses::NameUses() {
  bytes_.reserve(kFirstBytes);
  names_.reserve(kFirstNames);
  definitions_.reserve(kFirstNames);
  index_.reserve(kFirstNames, name_of());
}

void NameUses::define(std::string_view name, int line, WordPlace place) {
  definitions_.push_back({find_or_add(name), line, place});
}

void NameUses::use(std::string_view name) { names_[find_or_add(name)].used = true; }

std::uint32_t NameUses::find_or_add(std::string_view name) {
  const auto index = static_cast<std::uint32_t>(names_.size());
  if (std::optional<std::size_t> known = index_.find_or_add(name, index, name_of()))
    return static_cast<std::uint32_t>(*known);
  names_.push_back({static_cast<std::uint32_t>(bytes_.size()),
                    static_cast<std::uint32_t>(name.size()), false});
  bytes_.append(name);
  return index;
}

}  // namespace vorel2
