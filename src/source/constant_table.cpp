/*
 * Looks up a constant's value by its label and writes the table to a text file.
 */
#include "source/constant_table.h"

namespace vorel2 {

std::string find_constant(const ConstantTable& table, std::string_view label, int n) {
  // Stops at the smaller of n and the row count, so an n beyond the table is harmless and an n of
  // 0 or less finds nothing.
  for (int i = 0; i < n && i < table.constant_count(); ++i) {
    if (table.rows[static_cast<std::size_t>(i)].label == label) {
      return table.rows[static_cast<std::size_t>(i)].value;
    }
  }
  return std::string();
}

void write_constant_listing(const ConstantTable& table) {
  TextWriter out = TextWriter::open_for_writing("constant.txt");
  if (table.constant_count() > 0) {
    out.write_line("Table of constant values and their specified constant labels.");
    out.write_line("");
    for (const ConstantRow& row : table.rows) {
      // The value comes first, then two spaces and the label.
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
