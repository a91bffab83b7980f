/*
 * Turns faulty statements into StatementError values and reports them. Both report_error
 * overloads, and report_too_many through the first of them, complete kind, field and subject and
 * end in report, which sets the run's error flag, adds the context and the suggestions, prints the
 * lines and then tells the observer. The validators return an error as a value and leave the run
 * alone. The check functions print such an error to a console and give a bool, without setting
 * error_found.
 */
#include "model/statement_errors.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "isa/instruction_set.h"

namespace vorel2 {
namespace {

constexpr std::string_view kErrorPrefix = "ERROR - ";
constexpr std::string_view kNoteIndent = "        ";

// Error texts and notes are stored bare, so "ERROR - X" becomes "X". A line that lacks the prefix,
// or is shorter than it, comes back unchanged.
std::string_view without(std::string_view line, std::string_view prefix) {
  if (line.substr(0, prefix.size()) == prefix) line.remove_prefix(prefix.size());
  return line;
}

void add_notes(StatementError& error, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) error.notes.emplace_back(without(line, kNoteIndent));
}

// The optimal string alignment distance: insertions, deletions,
// substitutions and swaps of two neighbours, each one edit.
int edit_distance(std::string_view a, std::string_view b) {
  // d[i][j] is the distance between the first i characters of a and the first j of b; row 0 and
  // column 0 are distances from the empty string, pure insertions or deletions.
  std::vector<std::vector<int>> d(a.size() + 1, std::vector<int>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = static_cast<int>(i);
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // A swap of neighbours counts as one edit: LAOD to LOAD is 1 here, where substitutions alone
      // would make it 2. The tests on i and j come first because the others read two places back.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

constexpr int kMaxEdits = 2;
constexpr std::size_t kMaxSuggestions = 3;

// Gives at most kMaxSuggestions known words within kMaxEdits of the word, closest first. The word
// itself, empty names and repeats are left out.
std::vector<std::string> nearest(std::string_view word, const std::vector<std::string>& known) {
  std::vector<std::pair<int, std::string>> near;
  // Words far longer or shorter than the subject cannot be near it.
  for (const std::string& candidate : known) {
    if (candidate == word || candidate.empty()) continue;
    std::size_t longer = std::max(candidate.size(), word.size());
    // The difference in length is a lower bound of the distance, so this skips the table for
    // candidates that must fail anyway.
    if (longer - std::min(candidate.size(), word.size()) > kMaxEdits) continue;
    // The distance must also stay below the word's length: a one-letter word gets no suggestion,
    // and a two-letter word just those one edit away. For the flag NX that keeps NZ and NC
    // (distance 1) and drops Z and C (distance 2).
    int distance = edit_distance(word, candidate);
    // A word of one or two letters is near almost anything.
    if (distance >= static_cast<int>(word.size())) continue;
    bool known_already = false;
    for (const auto& n : near) known_already = known_already || n.second == candidate;
    if (distance <= kMaxEdits && !known_already) near.emplace_back(distance, candidate);
  }
  // Sorting precedes the cut to three, so a close word late in the list beats a farther early one.
  // Being stable, it leaves equal distances in the order of the known list.
  std::stable_sort(near.begin(), near.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<std::string> out;
  for (const auto& n : near) {
    if (out.size() == kMaxSuggestions) break;
    out.push_back(n.second);
  }
  return out;
}

std::vector<std::string> register_names(const RunState& run) {
  return {run.registers.names().begin(), run.registers.names().end()};
}

std::vector<std::string> constant_names(const RunState& run) {
  std::vector<std::string> names;
  for (const ConstantRow& row : run.constants.rows()) names.push_back(row.label);
  return names;
}

// Needs kind, field and subject already set in the error. Words made of hex digits alone, such as
// 3f, and register-like ones such as s1F get no suggestions; that includes hex-only words of
// letters, such as face.
std::vector<std::string> suggestions_for(const RunState& run, const StatementError& error) {
  const std::string& word = error.subject;
  // A number is no misspelt name.
  if (word.empty() || all_hex_digits(upper_case(word)) ||
      (word.size() == 3 && (word[0] == 's' || word[0] == 'S') &&
       all_hex_digits(upper_case(word.substr(1))))) {
    return {};
  }
  // Instructions and flags are compared in upper case, so a lower-case slip costs no edits.
  // Labels, registers and constants are compared as written, since their case matters.
  switch (error.kind) {
    case ErrorKind::unknown_instruction: {
      std::vector<std::string> mnemonics;
      for (const Instruction& instruction : kInstructions) {
        mnemonics.emplace_back(instruction.name);
      }
      for (const char* directive : {"ADDRESS", "CONSTANT", "NAMEREG"})
        mnemonics.emplace_back(directive);
      return nearest(upper_case(word), mnemonics);
    }
    case ErrorKind::invalid_flag_test: return nearest(upper_case(word), {"Z", "NZ", "C", "NC"});
    case ErrorKind::unknown_label: {
      std::vector<std::string> labels;
      for (const LabelRow& row : run.labels.rows()) labels.push_back(row.label);
      return nearest(word, labels);
    }
    case ErrorKind::invalid_register:
      if (error.field == StatementField::operand1) return nearest(word, register_names(run));
      return {};
    case ErrorKind::invalid_operand: {
      std::vector<std::string> names = register_names(run);
      // Registers stand before constants in the list, so they win ties in distance.
      for (std::string& name : constant_names(run)) names.push_back(std::move(name));
      return nearest(word, names);
    }
    case ErrorKind::invalid_port: return nearest(word, constant_names(run));
    default: break;
  }
  return {};
}

void report(RunState& run, StatementError&& error) {
  // The flag is set before the early return, so a replayed or muted pass still marks the run as
  // failed though it prints nothing.
  run.error_found = true;
  if (run.replay || run.muted) return;
  error.pass = run.pass;
  error.place = run.place;
  error.instruction = run.instruction;
  // Suggestions must be in place before console_lines makes the text and before the observer
  // receives the error.
  error.suggestions = suggestions_for(run, error);
  for (const std::string& line : console_lines(error)) run.console.write_line(line);
  if (run.observer != nullptr) run.observer->statement_error(error);
}

// Every label and name of the program is checked a character at a time: a
// table of the 256 bytes in place of four range tests.
constexpr std::array<bool, 256> kNameChars = [] {
  std::array<bool, 256> chars{};
  for (int c = 0; c < 256; ++c) {
    chars[static_cast<std::size_t>(c)] =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  }
  return chars;
}();

// The cast keeps bytes above 127 from becoming negative indexes where char is signed.
bool is_name_char(char c) { return kNameChars[static_cast<unsigned char>(c)]; }

}  // namespace

// The first line becomes the text and the rest become notes; an empty list leaves both unset.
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
  // The new notes go after those the validator gave; its text and subject are kept.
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
  // With "labels" and 1000, the lines are "ERROR - DVL file contains too many labels." and
  // "Assembler supports a maximum of  1000  labels.", the second indented by eight blanks.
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

// Tests an upper-case copy but quotes the text as it was written. The length test comes first, so
// the three indexes below it are in range; limiting the first digit to 0 to 3 makes 3ff pass and
// 400 fail.
std::optional<StatementError> address_text_error(std::string_view text) {
  std::string u = upper_case(text);
  if (u.size() != 3) return error_with("Address is not 3-digits: " + std::string(text), text);
  if (u[0] < '0' || u[0] > '3' || !is_hex_digit(u[1]) || !is_hex_digit(u[2])) {
    return error_with("Address is not valid: " + std::string(text), text);
  }
  return std::nullopt;
}

// Unlike addresses, the text is not converted to upper case first: 0F passes and 0f is refused.
std::optional<StatementError> constant_text_error(std::string_view text) {
  if (text.size() != 2) {
    return error_with("Constant value '" + std::string(text) + "' is not 2-digits.", text);
  }
  if (!all_hex_digits(text)) {
    return error_with("Constant value '" + std::string(text) + "' is not valid.", text);
  }
  return std::nullopt;
}

// Stops at the first character outside the table, so a name yields one error however many bad
// characters it has. A leading digit is accepted, as in 50delay.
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
