// The rows of a table of labels (line labels, constant labels), kept in
// source order and searched "from row 1, first equal label wins". An index
// of each label's first row gives that row at once, so that a program with a
// thousand labels costs no more per lookup than one with ten.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vorel2 {

/// Row is a struct whose first member is `std::string label`.
template <typename Row>
class TableRows {
 public:
  int count() const { return static_cast<int>(rows_.size()); }
  /// Rows 1 to count, in source order.
  const std::vector<Row>& rows() const { return rows_; }
  void add(Row row) {
    first_row_.try_emplace(row.label, rows_.size());
    rows_.push_back(std::move(row));
  }
  void clear() {
    rows_.clear();
    first_row_.clear();
  }
  /// The index (from 0) of the first row holding `label`.
  std::optional<std::size_t> first_row(std::string_view label) const {
    auto found = first_row_.find(std::string(label));
    if (found == first_row_.end()) return std::nullopt;
    return found->second;
  }

 private:
  std::vector<Row> rows_;
  std::unordered_map<std::string, std::size_t> first_row_;
};

}  // namespace vorel2
