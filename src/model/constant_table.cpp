#include "model/constant_table.h"

#include <algorithm>

namespace vorel2 {

const std::string* find_constant(const ConstantTable& table, std::string_view label, int n) {
  // The first equal row is the only candidate: when it lies beyond row n, no
  // row up to n holds the label.
  std::optional<std::size_t> row = table.first_row(label);
  if (!row || *row >= static_cast<std::size_t>(std::max(n, 0))) return nullptr;
  const std::string& value = table.rows()[*row].value;
  return value.empty() ? nullptr : &value;
}

void write_constant_listing(const ConstantTable& table, const std::string& path) {
  TextWriter out = TextWriter::open_for_writing(path);
  if (table.constant_count() > 0) {
    out.write_line("Table of constant values and their specified constant labels.");
    out.write_line("");
    for (const ConstantRow& row : table.rows()) {
      out.write_text(row.value);
      out.write_text("  ");
      out.write_line(row.label);
    }
  } else {
    out.write_line("No constant labels were specified in the DVL file.");
    out.write_line("The assembler directive CONSTANT <label>,<value> can make programs much");
    out.write_line("easier to read and develop.");
  }
  out.close();
}

}  // namespace vorel2
