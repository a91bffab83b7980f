// The options and operands of one subcommand, read by the programs' one
// option parser; a faulty command line is a usage error.
#pragma once

#include <string>
#include <vector>

#include "tools/option_parser.h"

namespace vorel2 {

/// Parses `arguments` by `options`. Throws FatalError{kUsageCode, message}
/// for an unknown option or a missing value.
ParsedArguments parse_subcommand(const std::vector<std::string>& arguments,
                                 const std::vector<OptionRule>& options);

}  // namespace vorel2
