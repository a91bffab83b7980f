// One invocation of vorel2-asm, in-process: the command line in, the texts
// of standard output and standard error out, and the exit status.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/text_file.h"

namespace vorel2 {

/// What the process is given besides its arguments.
struct AsmEnvironment {
  /// Looks up the running program's path, for the installed templates; asked
  /// only when the search reaches them, so a run given -T looks up nothing.
  std::function<std::string()> executable_path;
  /// $VOREL2_TEMPLATES.
  std::optional<std::string> templates_variable;
  /// GITHUB_ACTIONS=true: diagnostics as GitHub commands by default.
  bool github_actions = false;
};

/// Runs vorel2-asm on the arguments after the program's name. Returns 0 when
/// every source was assembled, 1 when any had an error, 2 for a usage error.
int run_vorel2_asm(const std::vector<std::string>& args, const AsmEnvironment& environment,
                   TextWriter& out, TextWriter& err);

}  // namespace vorel2
