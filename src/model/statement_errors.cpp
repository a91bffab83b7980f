#include "model/statement_errors.h"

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

void blame(RunState& run, StatementField field) {
  if (run.observer != nullptr) run.observer->blame(field);
}

void begin_statement(RunState& run) {
  if (run.observer != nullptr) run.observer->statement_echoed();
  if (run.all_errors) {
    run.earlier_errors = run.earlier_errors || run.error_found;
    run.error_found = false;
  }
}

void end_statement(RunState& run) {
  if (run.observer != nullptr) run.observer->statement_checked();
  if (run.all_errors) {
    run.error_found = run.earlier_errors || run.error_found;
    run.earlier_errors = false;
  }
}

bool pass_goes_on(const RunState& run, InputFile& input) {
  return (!run.error_found || run.all_errors) && !input.at_end();
}

void begin_observed_pass(RunState& run, int pass) {
  if (run.observer != nullptr) run.observer->pass_begins(pass);
}

}  // namespace vorel2
