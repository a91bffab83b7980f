// The one pass sequence of every program: the removal of old files, passes
// 1 to 4, and after them passes 5 to 11, run as a plan says.
//
// A plan runs the passes in one of two ways:
// - vorel2's: each pass reads the PassFile the pass before it wrote and
//   writes its own ("pass1.dat" to "pass5.dat"), byte for byte as vorel2
//   always has;
// - in memory: the passes hand their records on record by record, with no
//   file between them. A pass that needs the whole of an earlier one (pass 4
//   needs every label and constant, pass 5 the widest text, pass 6 the widths
//   of pass 5) gets it by sweeping the source again, the records of the
//   earlier passes made anew, so memory holds one statement whatever the
//   size of the source. Only the two listings of pass 6 may be held: for a
//   source of up to a megabyte, pass 6 runs in the sweep of passes 4 and 5
//   and its listings wait in memory, without the blanks before their
//   comments, until pass 4 has found no fault and the widest texts are
//   known (listing/held_listing.h); larger ones get a sweep of their own.
//   The PassFiles may still be written, for a user who wants to see them;
//   they are then the bytes vorel2 writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "listing/pass5_reformat_source.h"
#include "model/findings.h"
#include "model/run_state.h"

namespace vorel2 {

struct RunPlan {
  /// The source file; its text is read from here unless `source_text` is set.
  std::string source_path;
  /// The source's text, such as an editor's unsaved buffer; nullptr to read
  /// `source_path`. Must outlive the run.
  const std::string* source_text = nullptr;
  /// The folder of the templates; empty for the working directory.
  std::string template_dir;
  /// Receives the reformatted source in place of a .fmt file (an editor's
  /// formatting); nullptr for none.
  std::string* formatted_text = nullptr;
  /// Files removed before pass 1, a missing one passed over, in order.
  std::vector<std::string> old_files;
  /// Files the run reads (the source, the templates): a run whose output or
  /// old file is one of them is refused before anything is removed.
  std::vector<std::string> inputs;
  /// Where the PassFiles and the two listings ("constant.txt", "labels.txt")
  /// go.
  PassFilePaths pass_files;
  /// True: vorel2's way, each pass reading the file of the pass before it.
  /// False: in memory.
  bool read_pass_files = false;
  /// In memory: whether the PassFiles and listings are written too.
  bool write_pass_files = false;
  /// After the first faulty statement of a checking pass: false stops the
  /// pass there (vorel2), true checks the rest of its statements, so that
  /// every error of the pass is reported. Either way no later pass runs.
  bool go_on_after_errors = false;
  /// In memory, with go_on_after_errors: after errors of pass 2 or 3 the
  /// later checking passes still run over the statements without one, so
  /// that a run reports the errors of every checking pass. A name whose
  /// defining statement is set aside (a label, a constant, a register name)
  /// counts as defined, and a statement that uses one is not checked further;
  /// past the end of memory, pass 4 checks no more statements.
  bool check_past_faulty_statements = false;
  /// In memory: one sweep of the source per pass, so that the console shows
  /// the passes one after another as vorel2's does. Without it the console
  /// text of passes 1 to 4 is not written, and passes that can share a
  /// sweep do.
  bool console_in_pass_order = true;
};

/// Removes the plan's old files (refusing, before any removal, an old file
/// that is one of its inputs), then runs passes 1 to 4 and, when they found
/// no error, passes 5 to 11: each output whose name in run.names is empty is
/// not written. Statement errors go to the console and to run.observer.
/// Returns true when every pass ran; false after statement errors, with
/// run.error_found set. A fatal condition is thrown as FatalError.
bool run_passes(RunState& run, const RunPlan& plan);

/// Throws FatalError kInternalError, with a report that names both, when one
/// of `outputs` is the same file as one of `inputs`: the source and the
/// templates are never removed or overwritten.
void refuse_outputs_that_are_inputs(const std::vector<std::string>& outputs,
                                    const std::vector<std::string>& inputs);

/// The path of the template `name` in `folder` (empty for the working
/// directory), as runs open it and their reports name it.
std::string template_path(const std::string& folder, std::string_view name);

/// Passes 7 to 11: the memory definitions made from ProgramMemory, each pass
/// in the file stage of the template it reads (from plan.template_dir); an
/// output whose name is empty is skipped.
void write_memory_definitions(RunState& run, const RunPlan& plan);

}  // namespace vorel2
