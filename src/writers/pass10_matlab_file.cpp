#include "writers/pass10_matlab_file.h"

#include "driver/helpers.h"
#include "driver/text.h"

namespace vorel2 {

void write_matlab_file(RunState& run) {
  write_pass_heading(run.console,
                     "PASS 10 - Writing Halvorn memory definition file '" + run.names.m_name + "'.");
  TextWriter m = TextWriter::open_for_writing(run.names.m_name);
  m.write_text("function bits = fill_");
  m.write_text(run.output_base);
  m.write_line("_program_store()");
  m.write_line("  bits = [ ...");
  constexpr std::size_t kRowWords = ProgramMemory::kRowWords;
  for (std::size_t r = 0; r < ProgramMemory::kRows; ++r) {
    m.write_text("   ");
    for (std::size_t c = 0; c < kRowWords; ++c) {
      m.write_text(number_text(run.memory.word(kRowWords * r + c)));
      m.write_text(c + 1 < kRowWords ? "," : "");
    }
    // Every row ends in a line continuation, the last one included.
    m.write_line(", ...");
  }
  m.write_line("  ];");
  m.write_line("");
  m.write_line("  return;");
  m.close();
}

}  // namespace vorel2
