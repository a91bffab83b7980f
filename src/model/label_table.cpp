/*
 * Looks labels up in the table and writes its listing, with a sample program in place of the rows
 * when the table is empty.
 */
#include "model/label_table.h"

#include "base/text_file.h"

namespace vorel2 {

// The result points at the row's own address string, so it is usable just as long as that row
// stays in place; callers must test for nullptr before reading it.
const std::string* find_label(const LabelTable& table, std::string_view label) {
  std::optional<std::size_t> row = table.first_row(label);
  return row ? &table.rows()[*row].address : nullptr;
}

void write_label_listing(const LabelTable& table, const std::string& path) {
  TextWriter out = TextWriter::open_for_writing(path);
  if (table.label_count() > 0) {
    out.write_line("Table of addresses and their specified labels.");
    out.write_line("");
    // Rows come out in table order, address first: label delay50 at 01A gives "01A  delay50".
    for (const LabelRow& row : table.rows()) {
      out.write_text(row.address);
      out.write_text("  ");
      out.write_line(row.label);
    }
  } else {
    out.write_line("No labels were specified in the DVL file.");
    out.write_line("The use of line labels can make programs much easier to read and develop.");
    out.write_line("Example.....");
    out.write_line("                    CALL delay50         ;call delay subroutine");
    out.write_line("                    .");
    out.write_line("                    .");
    out.write_line("                    .");
    out.write_line("           delay50: LOAD s03,32          ;Delay loop repeated 50 times");
    out.write_line("      inner_loop50: SUB s03,01");
    out.write_line("                    JUMP NZ, inner_loop50");
    out.write_line("                    RETURN");
  }
  out.close();
}

}  // namespace vorel2
