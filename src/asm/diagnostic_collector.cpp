#include "asm/diagnostic_collector.h"

#include <utility>

namespace vorel2 {
namespace {

constexpr std::string_view kErrorPrefix = "ERROR - ";
constexpr std::string_view kNoteIndent = "        ";

bool all_hex_digits(std::string_view text) {
  for (char c : text) {
    bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!digit) return false;
  }
  return true;
}

// Pass 4 reports a jump target that is no label as a malformed address; a
// target that is not even a number is an unknown label to the reader.
std::string jump_target_text(const std::string& text) {
  for (std::string_view prefix : {"Address is not 3-digits: ", "Address is not valid: "}) {
    if (text.rfind(prefix, 0) != 0) continue;
    std::string target = text.substr(prefix.size());
    if (!all_hex_digits(target)) return "unknown label '" + target + "'";
  }
  return text;
}

WordPlace place_of(const StatementColumns& columns, StatementField field) {
  switch (field) {
    case StatementField::label: return columns.label;
    case StatementField::instruction: return columns.instruction;
    case StatementField::operand1: return columns.operand1;
    case StatementField::operand2: return columns.operand2;
    case StatementField::statement: break;
  }
  return {};
}

}  // namespace

DiagnosticCollector::DiagnosticCollector(TextWriter& console, std::string& captured,
                                         TextWriter* verbose, std::string places_path,
                                         DiagnosticSink sink)
    : console_(console),
      captured_(captured),
      verbose_(verbose),
      places_path_(std::move(places_path)),
      sink_(std::move(sink)) {}

void DiagnosticCollector::source_line_read(std::string_view line, char line_end) {
  take_console_text(false);
  // The LF of a CR LF pair reaches pass 1 as an empty line of its own.
  bool lf_of_crlf = after_cr_ && line_end == '\n' && line.empty();
  after_cr_ = line_end == '\r';
  if (lf_of_crlf) return;
  if (!line.empty()) write_place(*places_out_, {physical_line_, statement_columns(line)});
  if (line_end != 0) ++physical_line_;
}

void DiagnosticCollector::pass_begins(int pass) {
  take_console_text(false);
  pass_ = pass;
  places_in_.reset();
  if (places_out_) {
    places_out_->close();
    places_out_.reset();
  }
  if (pass == 1) {
    places_out_.emplace(TextWriter::open_for_writing(places_path_));
    physical_line_ = 1;
    after_cr_ = false;
  } else {
    places_in_.emplace(InputFile::open_for_reading(places_path_));
  }
}

void DiagnosticCollector::statement_echoed() {
  take_console_text(false);
  reports_.clear();
  report_open_ = false;
  place_ = places_in_ ? read_place(*places_in_).value_or(StatementPlace{}) : StatementPlace{};
}

void DiagnosticCollector::blame(StatementField field) {
  take_console_text(true);
  for (auto it = reports_.rbegin(); it != reports_.rend(); ++it) {
    if (!it->field) {
      it->field = field;
      break;
    }
  }
}

void DiagnosticCollector::statement_checked() {
  take_console_text(true);
  for (const Report& report : reports_) emit(report);
  reports_.clear();
  report_open_ = false;
}

void DiagnosticCollector::pass_console_on() { take_console_text(false); }

// Moves what the console has received on to the -v console, reading it as
// report lines first when `parse` is set.
void DiagnosticCollector::take_console_text(bool parse) {
  console_.flush();
  if (captured_.empty()) return;
  if (verbose_ != nullptr) verbose_->write_text(captured_);
  if (parse) {
    std::size_t start = 0;
    while (start < captured_.size()) {
      std::size_t end = captured_.find('\n', start);
      if (end == std::string::npos) end = captured_.size();
      take_line(std::string_view(captured_).substr(start, end - start));
      start = end + 1;
    }
  }
  captured_.clear();
}

void DiagnosticCollector::take_line(std::string_view line) {
  if (line.substr(0, kErrorPrefix.size()) == kErrorPrefix) {
    reports_.push_back({std::string(line.substr(kErrorPrefix.size())), {}, std::nullopt});
    report_open_ = true;
  } else if (report_open_ && line.substr(0, kNoteIndent.size()) == kNoteIndent) {
    reports_.back().notes.emplace_back(line.substr(kNoteIndent.size()));
  } else {
    report_open_ = false;
  }
}

void DiagnosticCollector::emit(const Report& report) {
  // The word at fault; the mnemonic where no single word is (or the blamed
  // word is missing), and column 1 for a statement without a mnemonic.
  WordPlace place = place_of(place_.columns, report.field.value_or(StatementField::statement));
  if (place.column == 0) place = place_.columns.instruction;
  if (place.column == 0) place = {1, 1};
  Diagnostic diagnostic;
  diagnostic.line = place_.line;
  diagnostic.column = place.column;
  diagnostic.width = place.width;
  diagnostic.text = pass_ == 4 ? jump_target_text(report.text) : report.text;
  diagnostic.notes = report.notes;
  if (sink_) sink_(diagnostic);
}

}  // namespace vorel2
