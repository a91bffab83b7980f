/*
 * Fills the trace's table of source lines from a program map, skipping addresses outside program
 * memory, where set() would write past the array's end.
 */
#include "sim/source_lines.h"

#include "asm/source_line_lookup.h"
#include "base/text.h"

namespace vorel2::sim {

void SourceLines::take(const std::string& path, const ProgramMap& map) {
  vorel2::SourceLineLookup source(path);
  for (const AddressEntry& entry : map.addresses) {
    const auto address = static_cast<std::size_t>(entry.address);
    if (address >= Program::kWords) continue;
    if (std::optional<std::string_view> text = source.line(entry.line))
      set(address, trim_blanks(*text));
  }
}

}  // namespace vorel2::sim
