// The four subcommands of vorel2-image. Each takes the arguments after its
// name and returns the exit status; faults are the FatalErrors of
// image_error.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/text_file.h"

namespace vorel2 {

/// What a run sees of its surroundings, so that a test can set it.
struct ToolContext {
  TextWriter& out;
  std::string executable;                ///< the program's path, to find installed templates
  std::optional<std::string> templates;  ///< $VOREL2_TEMPLATES
};

int convert_command(const std::vector<std::string>& arguments, ToolContext& context);
int disasm_command(const std::vector<std::string>& arguments, ToolContext& context);
int info_command(const std::vector<std::string>& arguments, ToolContext& context);
int diff_command(const std::vector<std::string>& arguments, ToolContext& context);

}  // namespace vorel2
