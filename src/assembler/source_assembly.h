// The assembler as a library: one source, from a file or from a buffer (an
// editor's unsaved text), assembled in memory, its findings handed back as
// values. vorel2-asm, vorel2-sim, the language server and the debugger all
// run the passes through this one call.
//
//   AssemblyRequest request;
//   request.source_path = "blink.dvl";        // shown in names; read unless
//   request.source_text = &editor_buffer;     // a buffer is given
//   request.observer = &my_observer;          // optional
//   AssemblyResult result = assemble_source(request);
//   for (const StatementError& e : result.errors) ... e.place.line ...
//   if (result.succeeded) ... result.map.addresses, result.memory ...
//
// No file is written unless the request names it: by default a run writes
// no output, no PassFile and no listing, and removes nothing. Memory stays
// flat in the number of source lines: the passes hand their statements on
// one at a time and sweep the source again where a pass needs the whole of
// an earlier one (see assembler/pass_sequence.h).
//
// What the caller is told, and when:
// - RunObserver::statement_error: every statement error, as soon as its pass
//   finds it (the errors of one pass in source order; after a pass with
//   errors no later pass runs, unless check_past_faulty_statements is set).
//   The same errors are in result.errors unless keep_errors is false, there
//   sorted by line and column when check_past_faulty_statements is set.
// - RunObserver::statement_resolved: every statement pass 4 has resolved
//   (every one that holds more than a comment), in source order, with the physical line and byte
//   columns of its label, mnemonic, operands and comment, and what each operand resolved to (a
//   register by number and name, a constant, a label, a condition, a
//   number, a fixed word). Only in a run whose passes 2 and 3 found no error.
// - RunObserver::checks_passed: before the outputs are written.
// - result.fatal: the fatal condition that ended the run (a missing file, a
//   malformed template line, exhausted memory), with its code, file, stage
//   and report.
// - after a successful run, result.map (unless keep_map is false: every address in use with its code,
//   statement and source line; every label, constant and register name with
//   its value and the place of its definition) and result.memory.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "isa/program_memory.h"
#include "listing/pass5_reformat_source.h"
#include "model/findings.h"
#include "model/run_state.h"

namespace vorel2 {

struct AssemblyRequest {
  /// The source file. Its text is read from here unless `source_text` is set.
  std::string source_path;
  /// The source's text; nullptr to read `source_path`. Must outlive the call.
  const std::string* source_text = nullptr;
  /// Receives the reformatted source, as the .fmt holds it, in place of the
  /// file; nullptr for none.
  std::string* formatted_text = nullptr;
  /// The name in the log's first line; empty for the file name of
  /// `source_path`.
  std::string source_name;
  /// The program's name: {name} in the templates, the MATLAB function name.
  std::string name = "program";
  /// The outputs to write; an empty name is not written.
  OutputNames outputs;
  /// The folder of ROM_form.coe, ROM_form.vhd and ROM_form.v; empty for the
  /// working folder. Read only for the outputs that need them.
  std::string template_dir;
  /// Files removed before the passes run, a missing one passed over.
  std::vector<std::string> old_files;
  /// Where to write the PassFiles and listings, byte for byte as vorel2
  /// writes them; nothing for none.
  std::optional<PassFilePaths> pass_files;
  /// Receives the console text vorel2 would show (banner, passes, errors,
  /// closing lines), passes in order; nullptr for none, which is faster.
  TextWriter* console = nullptr;
  /// false stops a checking pass at its first faulty statement, as vorel2.
  bool go_on_after_errors = true;
  /// After errors of pass 2 or 3, the later checking passes still run over
  /// the statements without one, so that one run reports the errors of every
  /// checking pass and none that follows only from another (see
  /// RunPlan::check_past_faulty_statements).
  bool check_past_faulty_statements = false;
  /// Told what the run finds; may be nullptr.
  RunObserver* observer = nullptr;
  /// Whether result.errors collects the statement errors.
  bool keep_errors = true;
  /// Whether result.map is made: a caller that neither writes nor uses it
  /// saves its strings, one set for every address and every name.
  bool keep_map = true;
  /// Opens each output named in `outputs`; unset, an output is created or
  /// replaced at once.
  std::function<TextWriter(const std::string& name)> open_output;
};

struct AssemblyResult {
  /// Every pass ran and every output named was written.
  bool succeeded = false;
  std::vector<StatementError> errors;
  std::optional<FatalReport> fatal;
  /// After a successful run.
  ProgramMap map;
  ProgramMemory memory;
};

AssemblyResult assemble_source(const AssemblyRequest& request);

/// Orders errors by line, then column, those of one place in the order found.
void sort_by_place(std::vector<StatementError>& errors);

/// The report of a fatal condition caught while `run` was at its stage.
FatalReport fatal_report(const FatalError& error, const RunState& run);

}  // namespace vorel2
