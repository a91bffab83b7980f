// The ConstantTable: constant labels and their two-digit values, filled by
// the CONSTANT directives of pass 2 and read by pass 4.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_file.h"
#include "model/table_rows.h"

namespace vorel2 {

struct ConstantRow {
  std::string label;
  std::string value;  // two upper-case hex digits
};

class ConstantTable : public TableRows<ConstantRow> {
 public:
  ConstantTable() { reserve(static_cast<std::size_t>(capacity)); }
  const int capacity = 300;

  int constant_count() const { return count(); }
};

/// The value of the first of rows 1 to n whose label equals `label` exactly,
/// viewed in the table (pass 4 asks for every operand); nullptr when none
/// does, or when its value is empty.
const std::string* find_constant(const ConstantTable& table, std::string_view label, int n);

/// Writes "constant.txt" (or `path`): the listing of the table, or the
/// three-line note that the program has no constants.
void write_constant_listing(const ConstantTable& table, const std::string& path = "constant.txt");

}  // namespace vorel2
