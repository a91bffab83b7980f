#include "model/statement_errors.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"

namespace vorel2 {
namespace {

constexpr std::string_view kErrorPrefix = "ERROR - ";
constexpr std::string_view kNoteIndent = "        ";

std::string_view without(std::string_view line, std::string_view prefix) {
  if (line.substr(0, prefix.size()) == prefix) line.remove_prefix(prefix.size());
  return line;
}

void add_notes(StatementError& error, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) error.notes.emplace_back(without(line, kNoteIndent));
}

void report(RunState& run, StatementError&& error) {
  run.error_found = true;
  if (run.replay || run.muted) return;
  error.pass = run.pass;
  error.place = run.place;
  for (const std::string& line : console_lines(error)) run.console.write_line(line);
  if (run.observer != nullptr) run.observer->statement_error(error);
}

bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

StatementError error_of_lines(std::initializer_list<std::string_view> lines) {
  StatementError error;
  auto line = lines.begin();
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

namespace {

StatementError error_with(std::string text, std::string_view subject,
                          std::vector<std::string> notes = {}) {
  StatementError error;
  error.text = std::move(text);
  error.subject = subject;
  error.notes = std::move(notes);
  return error;
}

bool report_on_console(TextWriter& console, const std::optional<StatementError>& error) {
  if (!error) return true;
  for (const std::string& line : console_lines(*error)) console.write_line(line);
  return false;
}

}  // namespace

std::optional<StatementError> address_text_error(std::string_view text) {
  std::string u = upper_case(text);
  if (u.size() != 3) return error_with("Address is not 3-digits: " + std::string(text), text);
  if (u[0] < '0' || u[0] > '3' || !is_hex_digit(u[1]) || !is_hex_digit(u[2])) {
    return error_with("Address is not valid: " + std::string(text), text);
  }
  return std::nullopt;
}

std::optional<StatementError> constant_text_error(std::string_view text) {
  if (text.size() != 2) {
    return error_with("Constant value '" + std::string(text) + "' is not 2-digits.", text);
  }
  if (!all_hex_digits(text)) {
    return error_with("Constant value '" + std::string(text) + "' is not valid.", text);
  }
  return std::nullopt;
}

std::optional<StatementError> name_text_error(std::string_view text) {
  for (char c : text) {
    if (is_name_char(c)) continue;
    return error_with(
        "Invalid label or name: " + std::string(text), text,
        {"Valid characters are ", "'a' to 'z', 'A' to 'Z', '0' to '9', and underscore.",
         "Labels are case sensitive and must not contain spaces."});
  }
  return std::nullopt;
}

bool check_address_text(TextWriter& console, std::string_view text) {
  return report_on_console(console, address_text_error(text));
}

bool check_constant_text(TextWriter& console, std::string_view text) {
  return report_on_console(console, constant_text_error(text));
}

bool check_name_text(TextWriter& console, std::string_view text) {
  return report_on_console(console, name_text_error(text));
}

}  // namespace vorel2
