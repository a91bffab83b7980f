// vorel2 seen from the top: start-up, names, and its plan for the pass
// sequence of the eleven passes. A run touches no global state, so it can be
// repeated in-process.
#pragma once

#include <string>
#include <vector>

#include "base/text_file.h"
#include "model/run_state.h"

namespace vorel2 {

/// The exit status of a run that ended in an orderly way.
inline constexpr int kSuccessStatus = 0;
/// After statement errors and fatal conditions.
inline constexpr int kFailureStatus = 1;
/// After the usage text.
inline constexpr int kUsageStatus = 2;

/// Runs the assembler on `command_tail` in the working directory, writing the
/// console text to `console`. Returns the exit status: 0 after "VOREL2
/// successful." and after "--help" or "--version", 1 after statement errors
/// and fatal conditions, 2 after the usage text of an empty tail.
int run_assembler(const std::string& command_tail, TextWriter& console);

/// The arguments after the program name joined with one blank each, with
/// leading blanks removed: the one name the command line gives.
std::string command_tail(const std::vector<std::string>& arguments);

/// The banner, the first lines of every console text.
void write_banner(RunState& run);

/// The closing sequence of every orderly way out. Returns the exit status:
/// kSuccessStatus only for a successful run.
int finish_run(RunState& run, bool successful);

}  // namespace vorel2
