// The LabelTable: line labels and their three-digit addresses, filled by
// pass 3 and read by passes 4 and 5.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/first_row_index.h"

namespace vorel2 {

struct LabelRow {
  std::string label;
  std::string address;  // three upper-case hex digits
};

class LabelTable {
 public:
  const int capacity = 1000;

  int label_count() const { return static_cast<int>(rows_.size()); }
  /// Rows 1 to label_count, in source order.
  const std::vector<LabelRow>& rows() const { return rows_; }
  void add(std::string label, std::string address);
  void clear();
  /// The index (from 0) of the first row with this label.
  std::optional<std::size_t> first_row(std::string_view label) const { return index_.find(label); }

 private:
  std::vector<LabelRow> rows_;
  FirstRowIndex index_;
};

/// The address of the first row whose label equals `label` exactly.
std::optional<std::string> find_label(const LabelTable& table, std::string_view label);

/// Writes "labels.txt": the listing of the table, or the eleven-line example
/// when the program has no labels.
void write_label_listing(const LabelTable& table);

}  // namespace vorel2
