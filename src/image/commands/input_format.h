// The format of an input named on the command line.
#pragma once

#include <string>

#include "image/commands/subcommand_arguments.h"
#include "tools/image_format.h"

namespace vorel2 {

/// The format given by the option `option` ("from"), else by the
/// extension of `path`. Throws the FatalError of image_error.h for an
/// unknown one.
ImageFormat chosen_format(const ParsedArguments& parsed, const std::string& option,
                          const std::string& path);

/// Refuses a count of operands other than `count`, as a usage error.
void require_operands(const ParsedArguments& parsed, std::size_t count, const std::string& what);

}  // namespace vorel2
