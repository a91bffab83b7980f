#include "writers/pass11_memory_dumps.h"

#include <optional>

#include "base/console_lines.h"

namespace vorel2 {

void write_hex_dump(const ProgramMemory& memory, TextWriter& out) {
  for (std::size_t a = 0; a < ProgramMemory::kWords; ++a) out.write_line(memory.text(a));
}

void write_dec_dump(const ProgramMemory& memory, TextWriter& out) {
  for (std::size_t a = 0; a < ProgramMemory::kWords; ++a) out.write_number_line(memory.word(a));
}

void write_memory_dumps(const RunState& run) {
  write_pass_heading(run.console, "PASS 11 - Writing memory definition files '" +
                                      run.names.hex_name + "' and '" + run.names.dec_name + "'.");
  // A run that writes one of the two leaves the other's name empty.
  std::optional<TextWriter> hex, dec;
  if (!run.names.hex_name.empty()) hex.emplace(run.output_file(run.names.hex_name));
  if (!run.names.dec_name.empty()) dec.emplace(run.output_file(run.names.dec_name));
  // Both dumps together stay well inside one write buffer each, so writing
  // one after the other makes the same writes as interleaving them would.
  if (hex) write_hex_dump(run.memory, *hex);
  if (dec) write_dec_dump(run.memory, *dec);
  if (hex) hex->close();
  if (dec) dec->close();
}

}  // namespace vorel2
