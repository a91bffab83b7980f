// The names a program map gives a disassembly: the program's own labels,
// and, where the map's statements follow the source's order, the statements
// as written with the CONSTANT and NAMEREG directives they need, each where
// the source defined it.
#pragma once

#include <map>
#include <string>

#include "isa/disassembly.h"
#include "isa/program_memory.h"
#include "tools/program_map_file.h"

namespace vorel2 {

struct MappedNames {
  /// The label of each target and of each address the map labels.
  std::map<std::size_t, std::string> labels;
  SourceNames names;
};

/// The map must agree with `memory` (map_disagreement).
MappedNames mapped_names(const ProgramMapFile& map, const ProgramMemory& memory);

}  // namespace vorel2
