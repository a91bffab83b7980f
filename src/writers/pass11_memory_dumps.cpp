#include "writers/pass11_memory_dumps.h"

#include "driver/helpers.h"

namespace vorel2 {

void write_memory_dumps(RunState& run) {
  write_pass_heading(run.console, "PASS 11 - Writing memory definition files '" +
                                      run.names.hex_name + "' and '" + run.names.dec_name + "'.");
  TextWriter hex = TextWriter::open_for_writing(run.names.hex_name);
  TextWriter dec = TextWriter::open_for_writing(run.names.dec_name);
  for (std::size_t a = 0; a < ProgramMemory::kWords; ++a) {
    hex.write_line(run.memory.text(a));
    dec.write_number_line(run.memory.word(a));
  }
  hex.close();
  dec.close();
}

}  // namespace vorel2
