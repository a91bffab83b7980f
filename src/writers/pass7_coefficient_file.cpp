#include "writers/pass7_coefficient_file.h"

#include "driver/helpers.h"
#include "source/source_reader.h"

namespace vorel2 {
namespace {

void copy_header(const RunState& run, InputFile& header, TextWriter& coe) {
  do {
    std::string line = read_source_line(header);
    if (line.empty()) continue;
    std::size_t name = line.find("{name}");
    if (name != std::string::npos) line.replace(name, 6, run.output_base);
    coe.write_line(line);
  } while (!header.at_end());
}

void write_rows(const ProgramMemory& memory, TextWriter& coe) {
  for (int r = 0; r < 64; ++r) {
    for (int c = 0; c < 16; ++c) {
      coe.write_text(memory.entries[static_cast<std::size_t>(16 * r + c)]);
      if (c < 15) coe.write_text(", ");
    }
    coe.write_line(r < 63 ? "," : ";");
  }
}

}  // namespace

void write_coefficient_file(const RunState& run) {
  write_pass_heading(run.console, "PASS 7 - Writing coefficient file '" + run.names.coe_name + "'.");
  InputFile header = InputFile::open_for_reading("ROM_form.coe");
  TextWriter coe = TextWriter::open_for_writing(run.names.coe_name);
  copy_header(run, header, coe);
  header.close();
  write_rows(run.memory, coe);
  coe.close();
}

}  // namespace vorel2
