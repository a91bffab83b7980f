#include "driver/statement_errors.h"

#include <string>

namespace vorel2 {

void report_error(RunState& run, std::initializer_list<std::string_view> lines) {
  run.console.write_line("");
  add_error_lines(run, lines);
}

void add_error_lines(RunState& run, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) run.console.write_line(line);
  run.error_found = true;
}

void report_too_many(RunState& run, std::string_view what, int capacity) {
  run.console.write_line("");
  run.console.write_line("ERROR - DVL file contains too many " + std::string(what) + ".");
  run.console.write_text("        Assembler supports a maximum of ");
  run.console.write_number(capacity);
  run.console.write_text(" ");
  run.console.write_line(std::string(what) + ".");
  run.error_found = true;
}

}  // namespace vorel2
