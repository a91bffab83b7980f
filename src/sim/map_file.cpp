#include "sim/map_file.h"

#include <utility>

#include "base/text.h"
#include "isa/program_memory.h"
#include "sim/dvl_program.h"
#include "tools/program_map_file.h"

namespace vorel2::sim {

std::optional<std::string> read_map(const std::string& path, const Program& program,
                                    DebugInfo& info, ProgramMap* map) {
  ProgramMapRead read = read_program_map(path);
  if (!read.map) return read.error;
  // A map of another build would put wrong lines and names beside the
  // words: it is refused here as vorel2-image and vorel2-sim --map refuse it.
  ProgramMemory memory;
  for (std::size_t address = 0; address < Program::kWords; ++address)
    memory.store_text(address, hex_text(static_cast<long>(program.word(address)), 5));
  if (std::optional<std::string> error = map_disagreement(path, *read.map, memory)) return error;
  take_debug_info(map_source_path(path, read.map->source), read.map->map, info);
  if (map != nullptr) *map = std::move(read.map->map);
  return std::nullopt;
}

}  // namespace vorel2::sim
