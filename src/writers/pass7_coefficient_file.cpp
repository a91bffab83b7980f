/*
 * Writes the coefficient file in two steps, the template's lines as a header and then the words as
 * one list. The text function works on files already open, and the pass opens and closes them
 * around it.
 */
#include "writers/pass7_coefficient_file.h"

#include "base/console_lines.h"
#include "source/source_reader.h"

namespace vorel2 {
namespace {

void copy_header(std::string_view name, InputFile& header, TextWriter& coe) {
  // A line is read before the end is tested, so even an empty template is read once. The continue
  // below still goes through the at_end test, so a blank last line ends the loop.
  do {
    std::string line = read_source_line(header);
    if (line.empty()) continue;
    std::size_t at = line.find("{name}");
    if (at != std::string::npos) line.replace(at, 6, name);
    coe.write_line(line);
  } while (!header.at_end());
}

void write_rows(const ProgramMemory& memory, TextWriter& coe) {
  constexpr std::size_t kRows = ProgramMemory::kRows, kRowWords = ProgramMemory::kRowWords;
  for (std::size_t r = 0; r < kRows; ++r) {
    for (std::size_t c = 0; c < kRowWords; ++c) {
      coe.write_text(memory.text(kRowWords * r + c));
      if (c + 1 < kRowWords) coe.write_text(", ");
    }
    // The list is separated by commas across rows as well, and only the last row closes it with a
    // semicolon.
    coe.write_line(r + 1 < kRows ? "," : ";");
  }
}

}  // namespace

void write_coefficient_text(const ProgramMemory& memory, std::string_view name,
                            InputFile& coe_template, TextWriter& out) {
  copy_header(name, coe_template, out);
  write_rows(memory, out);
}

void write_coefficient_file(const RunState& run, const std::string& template_path) {
  write_pass_heading(run.console,
                     "PASS 7 - Writing coefficient file '" + run.names.coe_name + "'.");
  // The template is opened before the output, so an error thrown here leaves no output file begun.
  InputFile header = InputFile::open_for_reading(template_path);
  TextWriter coe = run.output_file(run.names.coe_name);
  write_coefficient_text(run.memory, run.output_base, header, coe);
  header.close();
  coe.close();
}

}  // namespace vorel2
