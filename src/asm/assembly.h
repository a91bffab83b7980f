// What vorel2-asm asks of the shared passes: one source assembled in memory
// with an output folder, a template folder and, with --keep-intermediate, a
// folder for the pass files, its findings turned into diagnostics. The same
// passes run as for vorel2; only where files live, how far a failing pass
// goes and where its messages go differ.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "asm/output_formats.h"
#include "asm/warning_set.h"
#include "base/text_file.h"
#include "isa/program_memory.h"
#include "model/findings.h"

namespace vorel2 {

enum class Severity { error, warning };

/// One finding about the source. `line` counts physical lines from 1 (CR LF,
/// a lone CR and a lone LF each end one); `column` counts bytes from 1, a TAB
/// counting as one. Both are 0 for a finding about the file as a whole.
struct Diagnostic {
  Severity severity = Severity::error;
  int line = 0;
  int column = 0;
  /// Length of the word at fault, for the marker under it; 0 or 1 gives a
  /// lone caret.
  int width = 0;
  /// The report's "ERROR - " line without that prefix.
  std::string text;
  /// The report's explanation lines, without their indentation.
  std::vector<std::string> notes;
  /// For a warning: the option that turns it off.
  Warning warning = Warning::unused_label;
  /// A warning that -Werror made an error (severity error).
  bool warning_as_error = false;
  /// For a statement error: what is wrong; nothing for a fatal condition.
  std::optional<ErrorKind> kind;
};

using DiagnosticSink = std::function<void(const Diagnostic&)>;

struct AssembleOptions {
  /// The source, opened exactly as given; no extension is appended.
  std::string source_path;
  /// The source's text (an editor's buffer), read instead of the file when
  /// set; `source_path` then only names it. Must outlive the call.
  const std::string* source_text = nullptr;
  /// Receives the reformatted source in place of the .fmt file; nullptr for
  /// none.
  std::string* formatted_text = nullptr;
  /// The program's name: {name} in the templates, the HDL entity or module and
  /// the base of every output file name.
  std::string name;
  std::string output_dir = ".";
  /// Holds ROM_form.coe, ROM_form.vhd and ROM_form.v; not read when `formats`
  /// needs no template.
  std::string template_dir;
  /// An existing folder that receives pass1.dat .. pass5.dat, constant.txt
  /// and labels.txt; empty for none: the passes then run in memory alone.
  std::string work_dir;
  FormatSet formats = FormatSet::pass_outputs();
  /// Where to write the program's map as JSON after a successful run; empty
  /// for none. A map of an earlier run is removed first.
  std::string map_path;
  /// Whether the result holds the program's map (it is made anyway for
  /// `map_path`).
  bool keep_map = true;
  WarningSet warnings = WarningSet::all();
  /// The warnings among them that are errors: one of them fails the run
  /// before any output is written.
  WarningSet warning_errors = WarningSet::none();
  /// The depth of the call stack, for the stack-depth warning.
  std::size_t stack_depth = 31;
  /// Receives the console text of the passes; nullptr discards it.
  TextWriter* console = nullptr;
  /// Receives every error of the failing pass and the enabled warnings.
  DiagnosticSink diagnostics;
};

struct AssembleResult {
  bool succeeded = false;
  /// Words that hold an instruction.
  int instruction_count = 0;
  /// Highest address that holds an instruction; -1 for a program without one.
  int last_address = -1;
  /// The assembled words, for a caller that runs them rather than reading
  /// an output file back.
  ProgramMemory memory;
  /// Every address in use with its statement and line; every name.
  ProgramMap map;
};

/// Runs the passes on one source. Statement errors and fatal conditions alike
/// arrive at options.diagnostics; the result says whether every selected
/// output was written.
AssembleResult assemble(const AssembleOptions& options);

}  // namespace vorel2
