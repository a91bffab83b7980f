/*
 * Runs the shared option parser and turns the error text it returns into a thrown usage error, so
 * callers get just complete results.
 */
#include "image/commands/subcommand_arguments.h"

#include "image/formats/image_error.h"

namespace vorel2 {

ParsedArguments parse_subcommand(const std::vector<std::string>& arguments,
                                 const std::vector<OptionRule>& options) {
  ParsedArguments parsed = parse_arguments(arguments, options);
  if (!parsed.error.empty()) throw FatalError{kUsageCode, parsed.error};
  return parsed;
}

}  // namespace vorel2
