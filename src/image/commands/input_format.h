// The format of an input named on the command line.
#pragma once

#include <optional>
#include <string>

#include "image/commands/subcommand_arguments.h"
#include "isa/program_memory.h"
#include "tools/image_format.h"
#include "tools/program_map_file.h"

namespace vorel2 {

/// The format given by the option `option` ("from"), else by the
/// extension of `path`. Throws the FatalError of image_error.h for an
/// unknown one.
ImageFormat chosen_format(const ParsedArguments& parsed, const std::string& option,
                          const std::string& path);

/// The map of the program that the option --map names, checked against
/// `memory`; nothing without the option. Throws the FatalError of
/// image_error.h for a map that cannot be read, is malformed or belongs to
/// another build.
std::optional<ProgramMapFile> chosen_map(const ParsedArguments& parsed,
                                         const ProgramMemory& memory);

/// Refuses a count of operands other than `count`, as a usage error.
void require_operands(const ParsedArguments& parsed, std::size_t count, const std::string& what);

}  // namespace vorel2
