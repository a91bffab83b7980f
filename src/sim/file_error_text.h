// What a user reads when the system cannot read or write one of the files
// named on the command line.
#pragma once

#include <string>

#include "driver/fatal_code.h"

namespace vorel2::sim {

/// "NAME: TEXT", the text naming the condition as the system's other
/// command-line tools do ("No such file or directory" and so on).
std::string file_error_text(const std::string& name, const FatalError& error);

}  // namespace vorel2::sim
