// The one place where the server meets the assembler: the document's text is
// assembled in memory, as vorel2-asm assembles a file, with every check and
// warning on, no output written, and the reformatted source handed back as
// text; the findings arrive as values.
#include "asm/assembly.h"
#include "lsp/program_analysis.h"

namespace vorel2::lsp {
namespace {

// The program's name in the run: never the document's file name, which is
// no concern of the document's checks.
constexpr char kProgramName[] = "program";

// The code of an error: what is wrong, in the words of the assembler's own
// list of faults; "fatal" for a condition that ended the run.
std::string error_code(const Diagnostic& diagnostic) {
  if (!diagnostic.kind) return "fatal";
  switch (*diagnostic.kind) {
    case ErrorKind::invalid_name: return "invalid-name";
    case ErrorKind::name_like_address: return "name-like-address";
    case ErrorKind::name_like_value: return "name-like-value";
    case ErrorKind::name_like_register: return "name-like-register";
    case ErrorKind::unknown_instruction: return "unknown-instruction";
    case ErrorKind::missing_operand: return "missing-operand";
    case ErrorKind::too_many_operands: return "too-many-operands";
    case ErrorKind::invalid_flag_test: return "invalid-flag-test";
    case ErrorKind::invalid_fixed_word: return "invalid-fixed-word";
    case ErrorKind::invalid_address: return "invalid-address";
    case ErrorKind::invalid_constant: return "invalid-constant";
    case ErrorKind::unknown_label: return "unknown-label";
    case ErrorKind::duplicate_constant: return "duplicate-constant";
    case ErrorKind::too_many_constants: return "too-many-constants";
    case ErrorKind::memory_exceeded: return "memory-exceeded";
    case ErrorKind::backwards_skip: return "backwards-skip";
    case ErrorKind::duplicate_label: return "duplicate-label";
    case ErrorKind::too_many_labels: return "too-many-labels";
    case ErrorKind::invalid_register: return "invalid-register";
    case ErrorKind::invalid_operand: return "invalid-operand";
    case ErrorKind::invalid_port: return "invalid-port";
    case ErrorKind::duplicate_register_name: return "duplicate-register-name";
    case ErrorKind::register_name_is_constant: return "register-name-is-constant";
  }
  return "error";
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
      finding.error ? error_code(diagnostic) : std::string(warning_name(diagnostic.warning));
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
