/*
 * Turns faulty statements into error values, prints them on the console and hands them to the
 * run's observer. Callers supply finished console lines; the fixed prefixes are stripped on the
 * way in, because the value holds bare text and notes, and console_lines makes the printed lines
 * from it. Both report_error overloads end in report, the one place that touches the run.
 */
#include "driver/statement_errors.h"

#include <string>
#include <utility>

namespace vorel2 {
namespace {

constexpr std::string_view kErrorPrefix = "ERROR - ";
constexpr std::string_view kNoteIndent = "        ";

// A line that lacks the prefix comes back whole.
std::string_view without(std::string_view line, std::string_view prefix) {
  if (line.substr(0, prefix.size()) == prefix) line.remove_prefix(prefix.size());
  return line;
}

void add_notes(StatementError& error, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) error.notes.emplace_back(without(line, kNoteIndent));
}

void report(RunState& run, StatementError&& error) {
  // Set before the early return, so a replayed or muted error still marks the run as faulty
  // although nothing is printed or observed.
  run.error_found = true;
  if (run.replay || run.muted) return;
  // Pass and place are filled in here, before the console lines are made and the observer sees the
  // error.
  error.pass = run.pass;
  error.place = run.place;
  for (const std::string& line : console_lines(error)) run.console.write_line(line);
  if (run.observer != nullptr) run.observer->statement_error(error);
}

}  // namespace

StatementError error_of_lines(std::initializer_list<std::string_view> lines) {
  StatementError error;
  auto line = lines.begin();
  // An empty list leaves the text empty; otherwise the first line becomes the text and the rest
  // become notes.
  if (line != lines.end()) error.text = without(*line++, kErrorPrefix);
  for (; line != lines.end(); ++line) error.notes.emplace_back(without(*line, kNoteIndent));
  return error;
}

void report_error(RunState& run, ErrorKind kind, StatementField field, std::string_view subject,
                  std::initializer_list<std::string_view> lines) {
  StatementError error = error_of_lines(lines);
  error.kind = kind;
  error.field = field;
  error.subject = subject;
  report(run, std::move(error));
}

void report_error(RunState& run, StatementError error, ErrorKind kind, StatementField field,
                  std::initializer_list<std::string_view> lines) {
  // These follow the notes that the validator already put in the error.
  add_notes(error, lines);
  error.kind = kind;
  error.field = field;
  report(run, std::move(error));
}

void report_too_many(RunState& run, ErrorKind kind, StatementField field, std::string_view subject,
                     std::string_view what, int capacity) {
  // The capacity is a number item: a blank on each side of its digits.
  std::string capacity_line = "        Assembler supports a maximum of  " +
                              std::to_string(capacity) + "  " + std::string(what) + ".";
  std::string first = "ERROR - DVL file contains too many " + std::string(what) + ".";
  report_error(run, kind, field, subject, {first, capacity_line});
}

}  // namespace vorel2
