// The assembler seen from the top: start-up, names, clean-up and the eleven
// passes. A run touches no global state, so it can be repeated in-process.
#pragma once

#include <string>

#include "driver/platform.h"

namespace vorel2 {

/// Runs the assembler on `command_tail` in the working directory, writing the
/// console text to `console`. Returns the exit status: 0 after "VOREL2
/// successful." and after "--help" or "--version", 1 after statement errors
/// and fatal conditions, 2 after the usage text of an empty tail.
int run_assembler(const std::string& command_tail, TextWriter& console);

}  // namespace vorel2
