// The rows of a table of labels (line labels, constant labels), kept in
// source order and searched "from row 1, first equal label wins". An index
// of each label's first row gives that row at once, so that a program with a
// thousand labels costs no more per lookup than one with ten.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorel2 {

/// Row is a struct whose first member is `std::string label`.
template <typename Row>
class TableRows {
 public:
  int count() const { return static_cast<int>(rows_.size()); }
  /// Rows 1 to count, in source order.
  const std::vector<Row>& rows() const { return rows_; }
  /// Appends the row; returns the index of an earlier row holding the same
  /// label, found by the same probe of the index that records the new one.
  std::optional<std::size_t> add(Row row) {
    std::uint32_t& slot = slot_for(row.label);
    rows_.push_back(std::move(row));
    if (slot != 0) return slot - 1;
    slot = static_cast<std::uint32_t>(rows_.size());
    ++indexed_;
    return std::nullopt;
  }
  /// Appends the row unless a row holds its label already; false then.
  bool add_new(Row row) {
    std::uint32_t& slot = slot_for(row.label);
    if (slot != 0) return false;
    rows_.push_back(std::move(row));
    slot = static_cast<std::uint32_t>(rows_.size());
    ++indexed_;
    return true;
  }
  /// Room for `rows` rows: the index then never grows, which would hash
  /// every label again.
  void reserve(std::size_t rows) {
    rows_.reserve(rows);
    if (2 * rows > slots_.size()) rebuild(std::bit_ceil(2 * rows));
  }
  void clear() {
    rows_.clear();
    std::fill(slots_.begin(), slots_.end(), 0);
    indexed_ = 0;
  }
  /// The index (from 0) of the first row holding `label`.
  std::optional<std::size_t> first_row(std::string_view label) const {
    if (slots_.empty()) return std::nullopt;
    const std::uint32_t slot = slots_[probe(label)];
    if (slot == 0) return std::nullopt;
    return slot - 1;
  }

 private:
  // The index is open addressing over a power-of-two number of slots, each
  // 0 or the row number (from 1) of a label's first row, at most half of
  // them used: no node, no copy of the label, and one block to free.
  static std::size_t hash_of(std::string_view label) {
    std::uint64_t hash = 14695981039346656037u;  // FNV-1a: labels are short
    for (char c : label) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return static_cast<std::size_t>(hash ^ (hash >> 29));
  }
  // The slot that holds `label`'s first row, or the empty one it would take.
  std::size_t probe(std::string_view label) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash_of(label) & mask;; at = (at + 1) & mask) {
      const std::uint32_t slot = slots_[at];
      if (slot == 0 || rows_[slot - 1].label == label) return at;
    }
  }
  std::uint32_t& slot_for(std::string_view label) {
    if (2 * (indexed_ + 1) > slots_.size()) rebuild(slots_.empty() ? 16 : 2 * slots_.size());
    return slots_[probe(label)];
  }
  void rebuild(std::size_t size) {
    std::vector<std::uint32_t> old(size, 0);
    old.swap(slots_);
    for (std::uint32_t slot : old) {
      if (slot != 0) slots_[probe(rows_[slot - 1].label)] = slot;
    }
  }

  std::vector<Row> rows_;
  std::vector<std::uint32_t> slots_;
  std::size_t indexed_ = 0;
};

}  // namespace vorel2
