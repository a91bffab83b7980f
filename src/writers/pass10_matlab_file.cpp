/*
 * Writes the memory as a MATLAB function that returns all words in one bracketed list. The text
 * writer works on any open output, while the pass announces itself, opens the run's file, calls
 * that writer and closes the file.
 */
#include "writers/pass10_matlab_file.h"

#include <algorithm>
#include <string_view>

#include "base/console_lines.h"
#include "writers/word_numbers.h"

namespace vorel2 {

void write_matlab_text(const ProgramMemory& memory, std::string_view name, TextWriter& out) {
  out.write_text("function bits = fill_");
  out.write_text(name);
  out.write_line("_program_store()");
  out.write_line("  bits = [ ...");
  constexpr std::size_t kRowWords = ProgramMemory::kRowWords;
  constexpr std::string_view kRowStart = "   ";
  // Every row ends in a line continuation, the last one included.
  constexpr std::string_view kRowEnd = ", ...";
  // Room for the longest row: put_word_number must write no more than kWordNumberChars, and one
  // more character a word allows for its comma.
  char row[kRowStart.size() + kRowWords * (kWordNumberChars + 1) + kRowEnd.size()];
  for (std::size_t r = 0; r < ProgramMemory::kRows; ++r) {
    char* at = std::copy(kRowStart.begin(), kRowStart.end(), row);
    for (std::size_t c = 0; c < kRowWords; ++c) {
      at = put_word_number(at, memory.word(kRowWords * r + c));
      // No comma after the last word, because kRowEnd brings its own.
      if (c + 1 < kRowWords) *at++ = ',';
    }
    at = std::copy(kRowEnd.begin(), kRowEnd.end(), at);
    // The row has no terminating zero and its length can vary, so it is measured from the write
    // position.
    out.write_line(std::string_view(row, static_cast<std::size_t>(at - row)));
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
