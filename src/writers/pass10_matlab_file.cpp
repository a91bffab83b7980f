#include "writers/pass10_matlab_file.h"

#include "base/console_lines.h"
#include "base/text.h"

namespace vorel2 {

void write_matlab_text(const ProgramMemory& memory, std::string_view name, TextWriter& out) {
  out.write_text("function bits = fill_");
  out.write_text(name);
  out.write_line("_program_store()");
  out.write_line("  bits = [ ...");
  constexpr std::size_t kRowWords = ProgramMemory::kRowWords;
  for (std::size_t r = 0; r < ProgramMemory::kRows; ++r) {
    out.write_text("   ");
    for (std::size_t c = 0; c < kRowWords; ++c) {
      out.write_text(number_text(memory.word(kRowWords * r + c)));
      out.write_text(c + 1 < kRowWords ? "," : "");
    }
    // Every row ends in a line continuation, the last one included.
    out.write_line(", ...");
  }
  out.write_line("  ];");
  out.write_line("");
  out.write_line("  return;");
}

void write_matlab_file(const RunState& run) {
  write_pass_heading(
      run.console, "PASS 10 - Writing Halvorn memory definition file '" + run.names.m_name + "'.");
  TextWriter m = run.output_file(run.names.m_name);
  write_matlab_text(run.memory, run.output_base, m);
  m.close();
}

}  // namespace vorel2
