// The rows of a table of labels (line labels, constant labels), kept in
// source order and searched "from row 1, first equal label wins". An index
// of each label's first row gives that row at once, so that a program with a
// thousand labels costs no more per lookup than one with ten.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/name_index.h"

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
    std::optional<std::size_t> earlier = index_.find_or_add(row.label, rows_.size(), label_of());
    rows_.push_back(std::move(row));
    return earlier;
  }
  /// Appends the row unless a row holds its label already; false then.
  bool add_new(Row row) {
    if (index_.find_or_add(row.label, rows_.size(), label_of())) return false;
    rows_.push_back(std::move(row));
    return true;
  }
  /// Room for `rows` rows: the index then never grows, which would hash
  /// every label again.
  void reserve(std::size_t rows) {
    rows_.reserve(rows);
    index_.reserve(rows, label_of());
  }
  void clear() {
    rows_.clear();
    index_.clear();
  }
  /// The index (from 0) of the first row holding `label`.
  std::optional<std::size_t> first_row(std::string_view label) const {
    return index_.find(label, label_of());
  }

 private:
  auto label_of() const {
    return [this](std::size_t row) -> std::string_view { return rows_[row].label; };
  }

  std::vector<Row> rows_;
  NameIndex index_;
};

}  // namespace vorel2
