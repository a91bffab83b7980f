#include "source/pass1_read_source.h"

#include "model/statement_errors.h"
#include "source/source_reader.h"
#include "model/statement_record.h"

namespace vorel2 {

void read_source(RunState& run, InputFile& source) {
  // The banner's last empty line stands before this heading.
  run.console.write_line("PASS 1 - Reading input DVL file");
  run.console.write_line("");

  begin_observed_pass(run, 1);
  TextWriter pass1 = TextWriter::open_for_writing(run.work_file("pass1.dat"));
  std::string line;
  do {
    char line_end;
    source.read_through_line_end(line, line_end);
    if (run.observer != nullptr) run.observer->source_line_read(line, line_end);
    if (line.empty()) continue;
    run.console.write_line(line);
    write_record(pass1, split_statement(line), PassLayout::kPass1);
  } while (!source.at_end());
  source.close();
  pass1.close();
}

}  // namespace vorel2
