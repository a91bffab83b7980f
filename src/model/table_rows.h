// The rows of a table of labels (line labels, constant labels), kept in
// source order and searched "from row 1, first equal label wins". An index
// of each label's first row gives that row at once, so that a program with a
// thousand labels costs no more per lookup than one with ten.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vorel2 {

/// Hashes a label held as a string or viewed, so that a lookup by view makes
/// no string of its own.
struct LabelHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view label) const noexcept {
    return std::hash<std::string_view>{}(label);
  }
};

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
    auto [place, inserted] = first_row_.try_emplace(row.label, rows_.size());
    rows_.push_back(std::move(row));
    if (inserted) return std::nullopt;
    return place->second;
  }
  /// Appends the row unless a row holds its label already; false then.
  bool add_new(Row row) {
    if (!first_row_.try_emplace(row.label, rows_.size()).second) return false;
    rows_.push_back(std::move(row));
    return true;
  }
  /// Room for `rows` rows: the index then never grows, which would hash
  /// every label again.
  void reserve(std::size_t rows) {
    rows_.reserve(rows);
    first_row_.reserve(rows);
  }
  void clear() {
    rows_.clear();
    first_row_.clear();
  }
  /// The index (from 0) of the first row holding `label`.
  std::optional<std::size_t> first_row(std::string_view label) const {
    auto found = first_row_.find(label);
    if (found == first_row_.end()) return std::nullopt;
    return found->second;
  }

 private:
  std::vector<Row> rows_;
  std::unordered_map<std::string, std::size_t, LabelHash, std::equal_to<>> first_row_;
};

}  // namespace vorel2
