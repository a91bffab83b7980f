#include "writers/pass11_memory_dumps.h"

#include "base/helpers.h"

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
  TextWriter hex = TextWriter::open_for_writing(run.names.hex_name);
  TextWriter dec = TextWriter::open_for_writing(run.names.dec_name);
  // Both dumps together stay well inside one write buffer each, so writing
  // one after the other makes the same writes as interleaving them would.
  write_hex_dump(run.memory, hex);
  write_dec_dump(run.memory, dec);
  hex.close();
  dec.close();
}

}  // namespace vorel2
