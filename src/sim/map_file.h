// The map that vorel2-asm --map writes beside an image: read back for the
// debugger and --until, so that an image has its source lines and names.
#pragma once

#include <optional>
#include <string>

#include "model/findings.h"
#include "sim/debug_info.h"
#include "sim/program.h"

namespace vorel2::sim {

/// Fills `info` from the map at `path`, read by the one reader of maps.
/// Its source is taken as given, else relative to the map's folder. Gives
/// an error text ("PATH: what") for a map that cannot be read or that is
/// of another build than `program`.
/// With `map`, the map itself as well (for the trace's source lines).
std::optional<std::string> read_map(const std::string& path, const Program& program,
                                    DebugInfo& info, ProgramMap* map = nullptr);

}  // namespace vorel2::sim
