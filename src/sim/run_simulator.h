// One run of vorel2-sim, from the arguments to the exit status. Everything
// the run needs lives in this call, so that a test runs it in-process.
#pragma once

#include <string>
#include <vector>

#include "base/text_file.h"

namespace vorel2::sim {

/// Exit statuses.
inline constexpr int kStatusOk = 0;
inline constexpr int kStatusFailed = 1;   ///< a fault, or a difference from --expect
inline constexpr int kStatusTrouble = 2;  ///< a usage error, or an input that cannot be read

/// What the run takes from its environment, read by main().
struct SimEnvironment {
  /// GITHUB_ACTIONS=true: a .dvl's diagnostics as GitHub commands, as
  /// vorel2-asm gives them there.
  bool github_actions = false;
};

/// `args` are the arguments after the program's name. The output events go
/// to `out`; faults, reports, diagnostics, the trace and the state to `err`.
int run_simulator(const std::vector<std::string>& args, const SimEnvironment& environment,
                  TextWriter& out, TextWriter& err);
/// The same in an environment without GITHUB_ACTIONS.
int run_simulator(const std::vector<std::string>& args, TextWriter& out, TextWriter& err);

}  // namespace vorel2::sim
