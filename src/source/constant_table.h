// The ConstantTable: constant labels and their two-digit values, filled by
// the CONSTANT directives of pass 2 and read by pass 4.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/first_row_index.h"
#include "driver/platform.h"

namespace vorel2 {

struct ConstantRow {
  std::string label;
  std::string value;  // two upper-case hex digits
};

class ConstantTable {
 public:
  const int capacity = 300;

  int constant_count() const { return static_cast<int>(rows_.size()); }
  /// Rows 1 to constant_count, in source order.
  const std::vector<ConstantRow>& rows() const { return rows_; }
  void add(std::string label, std::string value);
  void clear();
  /// The index (from 0) of the first row with this label.
  std::optional<std::size_t> first_row(std::string_view label) const { return index_.find(label); }

 private:
  std::vector<ConstantRow> rows_;
  FirstRowIndex index_;
};

/// The value of the first of rows 1 to n whose label equals `label` exactly;
/// empty when none does.
std::string find_constant(const ConstantTable& table, std::string_view label, int n);

/// Writes "constant.txt": the listing of the table, or the three-line note
/// that the program has no constants.
void write_constant_listing(const ConstantTable& table);

}  // namespace vorel2
