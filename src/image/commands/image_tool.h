// vorel2-image from the top: the subcommand, and the one place where a
// failed run is reported.
#pragma once

#include <string>
#include <vector>

#include "image/commands/commands.h"

namespace vorel2 {

/// Runs vorel2-image with `arguments` (those after the program name).
/// Messages for stderr are appended to `errors`. Returns the exit status.
int run_image_tool(const std::vector<std::string>& arguments, ToolContext& context,
                   std::string& errors);

}  // namespace vorel2
