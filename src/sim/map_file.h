// The map that vorel2-asm --map writes beside an image: read back for the
// debugger and --until, so that an image has its source lines and names.
#pragma once

#include <optional>
#include <string>

#include "sim/debug_info.h"
#include "sim/program.h"

namespace vorel2::sim {

/// Fills `info` from the JSON map at `path`. Its source is taken relative
/// to the map's folder; an address whose code is not the program's word
/// there is left out, so that the map of another build shows nothing wrong.
/// Gives an error text ("PATH: what") for a map that cannot be read.
std::optional<std::string> read_map(const std::string& path, const Program& program,
                                    DebugInfo& info);

}  // namespace vorel2::sim
