/*
 * Writes the memory as a MIF text, a fixed header and then the contents, with neighbouring equal
 * words folded into one address range.
 */
#include "base/text.h"
#include "tools/format_writers.h"

namespace vorel2 {

void write_mif(const ProgramMemory& memory, TextWriter& out) {
  out.write_line("-- Program memory of the VOREL2 Programmable State Machine,");
  out.write_line("-- written by vorel2-image: 1024 words of 18 bits.");
  out.write_line("WIDTH=18;");
  out.write_line("DEPTH=1024;");
  out.write_line("ADDRESS_RADIX=HEX;");
  out.write_line("DATA_RADIX=HEX;");
  out.write_line("CONTENT BEGIN");
  for (std::size_t a = 0; a < ProgramMemory::kWords;) {
    // Finds the end of the run that starts at a. If words 010 to 3FF are equal, the line begins
    // "[010..3FF]"; a word unlike its successor keeps a plain address.
    std::size_t last = a;
    while (last + 1 < ProgramMemory::kWords && memory.text(last + 1) == memory.text(a)) ++last;
    std::string where = hex3_text(static_cast<long>(a));
    if (last != a) {
      where.insert(where.begin(), '[');
      where += "..";
      where += hex3_text(static_cast<long>(last));
      where += ']';
    }
    out.write_text("  ");
    out.write_text(where);
    out.write_text(" : ");
    out.write_text(memory.text(a));
    out.write_line(";");
    // The for statement has no step of its own; this moves past the whole run.
    a = last + 1;
  }
  out.write_line("END;");
}

}  // namespace vorel2
