// Writes diagnostics the way compilers do, so that editors and CI jump to
// them: "FILE:LINE:COLUMN: error: TEXT", its notes, the source line and a
// caret; or GitHub's "::error file=...,line=...,col=...::TEXT" commands.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "asm/assembly.h"
#include "asm/command_line.h"
#include "asm/source_line_lookup.h"
#include "base/text_file.h"

namespace vorel2 {

/// Gives the text of a physical line of the source (from 1), or nothing when
/// the source has no such line; the text need only last until the next call.
using SourceLineFetcher = std::function<std::optional<std::string_view>(int line)>;

class DiagnosticPrinter {
 public:
  /// `file` is the source as given on the command line.
  DiagnosticPrinter(DiagnosticsFormat format, std::string file, SourceLineFetcher fetch_line,
                    TextWriter& out);
  /// The same with the lines of the source from `lines`, asked directly.
  DiagnosticPrinter(DiagnosticsFormat format, std::string file, SourceLineLookup& lines,
                    TextWriter& out);

  void print(const Diagnostic& diagnostic);

 private:
  void print_gcc(const Diagnostic& diagnostic);
  void print_github(const Diagnostic& diagnostic);
  void prepare();
  std::optional<std::string_view> source_line(int line);
  void add_line(std::string_view text);

  DiagnosticsFormat format_;
  std::string file_;
  SourceLineFetcher fetch_line_;
  SourceLineLookup* lines_ = nullptr;  // asked instead of fetch_line_ when set
  TextWriter& out_;
  // "FILE:", the front of every location.
  std::string file_colon_;
  // The whole text of a diagnostic where it is not written in place, built
  // here and written at once; kept from one diagnostic to the next, so that
  // printing many costs no allocation each.
  std::string text_;
  // " [-Wunused-label]" and the like, made once rather than in four pieces
  // for each of a thousand warnings: [0] as warnings, [1] as errors.
  std::array<std::array<std::string, kAllWarnings.size()>, 2> options_;
};

/// Appends the text of a diagnostic with its warning option, as both formats
/// show it: "label 'x' is never used [-Wunused-label]".
void append_headline(std::string& out, const Diagnostic& diagnostic);

/// Appends the option of `warning` as the headline shows it: " [-WNAME]",
/// or " [-Werror=NAME]" for a warning made an error.
void append_option(std::string& out, Warning warning, bool as_error);

/// The size of caret_line(source_line, column, width), which depends on
/// the column and the width alone.
std::size_t caret_line_size(int column, int width);
/// Writes caret_line(source_line, column, width) at `out`, which has room
/// for caret_line_size(column, width) characters.
void put_caret_line(char* out, std::string_view source_line, int column, int width);

/// The line under a source line that marks `column` with "^" and the rest
/// of a word of `width` characters with "~"; the TABs before the column are
/// kept, so the caret stands under the word however wide a TAB is shown.
std::string caret_line(std::string_view source_line, int column, int width);

/// GitHub workflow-command escaping of a message and of a property value.
std::string github_escape_data(const std::string& text);
std::string github_escape_property(const std::string& text);

}  // namespace vorel2
