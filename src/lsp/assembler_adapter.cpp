// The one place where the server meets the assembler: the document's text is
// assembled in memory, as vorel2-asm assembles a file, with every check and
// warning on, no output written, and the reformatted source handed back as
// text; the findings arrive as values.
#include <cctype>

#include "asm/assembly.h"
#include "lsp/program_analysis.h"

namespace vorel2::lsp {
namespace {

// The program's name in the run: never the document's file name, which is
// no concern of the document's checks.
constexpr char kProgramName[] = "program";

// The kind of an error: the words of its text before the first ':' or
// quote, lower case and joined by '-' ("Invalid register name: x" gives
// invalid-register-name).
std::string error_kind(std::string_view text) {
  std::string kind;
  for (char c : text) {
    if (c == ':' || c == '\'' || c == '"') break;
    if (std::isalnum(static_cast<unsigned char>(c))) {
      kind += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!kind.empty() && kind.back() != '-') {
      kind += '-';
    }
  }
  while (!kind.empty() && kind.back() == '-') kind.pop_back();
  return kind.empty() ? "error" : kind;
}

Finding finding_of(const Diagnostic& diagnostic) {
  Finding finding;
  finding.error = diagnostic.severity == Severity::error;
  finding.line = diagnostic.line - 1;
  finding.column = diagnostic.column > 0 ? diagnostic.column - 1 : 0;
  finding.width = diagnostic.width;
  finding.text = diagnostic.text;
  finding.notes = diagnostic.notes;
  finding.code =
      finding.error ? error_kind(diagnostic.text) : std::string(warning_name(diagnostic.warning));
  return finding;
}

}  // namespace

ProgramAnalysis analyse_program(const std::string& text) {
  ProgramAnalysis analysis;
  analysis.scan = scan_source(text);
  AssembleOptions options;
  options.source_path = std::string(kProgramName) + ".dvl";
  options.source_text = &text;
  options.name = kProgramName;
  options.formats = FormatSet::none();
  options.formatted_text = &analysis.formatted;
  options.diagnostics = [&](const Diagnostic& diagnostic) {
    analysis.findings.push_back(finding_of(diagnostic));
  };
  AssembleResult result = assemble(options);
  analysis.assembles = result.succeeded;
  if (result.succeeded) {
    analysis.memory = result.memory;
  } else {
    analysis.formatted.clear();
  }
  return analysis;
}

}  // namespace vorel2::lsp
