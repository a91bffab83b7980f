// An index of names to the rows that hold them, for the tables whose rows
// are named (labels, constants, the names a survey counts): open addressing
// over a power-of-two number of slots, each 0 or the number (from 1) of the
// first row that holds a name, at most half of them used. The names stay in
// the caller's rows; the index holds no node and no copy of a name, and is
// one block to free.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vorel2 {

/// `name_of(row)` gives the name of row `row` (from 0) in every call that
/// takes it.
class NameIndex {
 public:
  /// FNV-1a: a few instructions a byte for names of a few bytes.
  static std::uint32_t hash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
  }

  /// The first row holding `name`, if any.
  template <typename NameOf>
  std::optional<std::size_t> find(std::string_view name, const NameOf& name_of) const {
    if (slots_.empty()) return std::nullopt;
    const std::uint32_t slot = slots_[probe(name, name_of)];
    if (slot == 0) return std::nullopt;
    return slot - 1;
  }
  /// The first row holding `name`; when there is none, `new_row` is
  /// recorded as its row (the caller adds that row next) and nothing is
  /// returned. One probe does both.
  template <typename NameOf>
  std::optional<std::size_t> find_or_add(std::string_view name, std::size_t new_row,
                                         const NameOf& name_of) {
    if (2 * (indexed_ + 1) > slots_.size()) rebuild(slots_.empty() ? 16 : 2 * slots_.size(), name_of);
    std::uint32_t& slot = slots_[probe(name, name_of)];
    if (slot != 0) return slot - 1;
    slot = static_cast<std::uint32_t>(new_row + 1);
    ++indexed_;
    return std::nullopt;
  }
  /// Room for `names` names, so that the index never grows (which probes
  /// every name again) before that many.
  template <typename NameOf>
  void reserve(std::size_t names, const NameOf& name_of) {
    if (2 * names > slots_.size()) rebuild(std::bit_ceil(2 * names), name_of);
  }
  void clear() {
    std::fill(slots_.begin(), slots_.end(), 0);
    indexed_ = 0;
  }

 private:
  // The slot that holds `name`'s row, or the empty one it would take.
  template <typename NameOf>
  std::size_t probe(std::string_view name, const NameOf& name_of) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash(name) & mask;; at = (at + 1) & mask) {
      const std::uint32_t slot = slots_[at];
      if (slot == 0 || name_of(slot - 1) == name) return at;
    }
  }
  template <typename NameOf>
  void rebuild(std::size_t size, const NameOf& name_of) {
    std::vector<std::uint32_t> old(size, 0);
    old.swap(slots_);
    for (std::uint32_t slot : old) {
      if (slot != 0) slots_[probe(name_of(slot - 1), name_of)] = slot;
    }
  }

  std::vector<std::uint32_t> slots_;
  std::size_t indexed_ = 0;
};

}  // namespace vorel2
