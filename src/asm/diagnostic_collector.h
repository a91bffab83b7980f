// Turns the reports that the checking passes write to the console into
// diagnostics with the physical line and the column of the word at fault.
//
// In a vorel2-asm run the passes write their console text into a captured
// text. Pass 1 tells the collector every line it reads; the collector counts
// physical lines and writes the place of every statement into a side file of
// the work folder (one line per record, so that memory stays flat). Passes 2
// to 4 read the records of pass 1 in order; for each statement the collector
// reads the next place, and the report lines written between the statement's
// echo and the end of its checks become its diagnostics: an "ERROR - " line
// is the text, the lines indented by eight blanks its notes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "asm/assembly.h"
#include "asm/statement_places.h"
#include "model/check_observer.h"
#include "base/text_file.h"

namespace vorel2 {

class DiagnosticCollector : public CheckObserver {
 public:
  /// `console` is the run's console, capturing into `captured`; what it
  /// receives goes on to `verbose` (the -v console) or is dropped.
  DiagnosticCollector(TextWriter& console, std::string& captured, TextWriter* verbose,
                      std::string places_path, DiagnosticSink sink);

  void source_line_read(std::string_view line, char line_end) override;
  void pass_begins(int pass) override;
  void statement_echoed() override;
  void blame(StatementField field) override;
  void statement_checked() override;

  /// Hands the console text written so far on to the -v console.
  void pass_console_on();

 private:
  struct Report {
    std::string text;
    std::vector<std::string> notes;
    std::optional<StatementField> field;
  };

  void take_console_text(bool parse);
  void take_line(std::string_view line);
  void emit(const Report& report);

  TextWriter& console_;
  std::string& captured_;
  TextWriter* verbose_;
  std::string places_path_;
  DiagnosticSink sink_;

  int pass_ = 0;
  // Pass 1: the physical line that the next line read begins.
  int physical_line_ = 1;
  bool after_cr_ = false;
  std::optional<TextWriter> places_out_;
  std::optional<InputFile> places_in_;

  StatementPlace place_;
  std::vector<Report> reports_;
  bool report_open_ = false;
};

}  // namespace vorel2
