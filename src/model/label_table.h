// The LabelTable: line labels and their three-digit addresses, filled by
// pass 3 and read by passes 4 and 5.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/table_rows.h"

namespace vorel2 {

struct LabelRow {
  std::string label;
  std::string address;  // three upper-case hex digits
};

class LabelTable : public TableRows<LabelRow> {
 public:
  LabelTable() { reserve(static_cast<std::size_t>(capacity)); }
  const int capacity = 1000;

  int label_count() const { return count(); }
};

/// The address of the first row whose label equals `label` exactly, viewed in
/// the table; nullptr when none does.
const std::string* find_label(const LabelTable& table, std::string_view label);

/// Writes "labels.txt" (or `path`): the listing of the table, or the
/// eleven-line example when the program has no labels.
void write_label_listing(const LabelTable& table, const std::string& path = "labels.txt");

}  // namespace vorel2
