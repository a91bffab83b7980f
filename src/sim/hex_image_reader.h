// TEMPORARY: a reader of the .hex dump alone, until the shared image readers
// of vorel2-image (every format it reads) take its place. Remove this file
// then; nothing else depends on its details.
#pragma once

#include <optional>
#include <string>

#include "codegen/program_memory.h"

namespace vorel2::sim {

struct HexImage {
  std::optional<ProgramMemory> memory;
  std::string error;  ///< "NAME:LINE: error: TEXT" when there is no memory
};

/// One word per line, 1 to 5 hex digits, at most 1024 lines; words that the
/// file does not give are 00000. Throws FatalError when the file cannot be read.
HexImage read_hex_image(const std::string& name);

}  // namespace vorel2::sim
