// A .dvl PROGRAM: assembled by the passes of vorel2-asm in memory, so that a
// run writes nothing and needs no templates. Its diagnostics are
// vorel2-asm's, printed the same way.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "asm/command_line.h"
#include "base/text_file.h"
#include "isa/program_memory.h"
#include "sim/source_lines.h"

namespace vorel2::sim {

/// True for a name that ends in ".dvl", in any letter case.
bool is_dvl_name(const std::string& name);

/// vorel2-asm's warnings for the source: those shown, those that are errors,
/// and the stack that -Wstack-depth checks against.
struct DvlWarnings {
  WarningSet shown = WarningSet::all();
  WarningSet errors = WarningSet::none();
  std::size_t stack_depth = 31;
};

/// The program memory of the source at `path`, or nothing after its
/// diagnostics went to `err`. With `lines`, each address also gets the
/// source line of its instruction, for the trace; with `map`, the map of
/// the program (its labels for --until).
std::optional<ProgramMemory> assemble_dvl(const std::string& path, DiagnosticsFormat format,
                                          TextWriter& err, SourceLines* lines,
                                          ProgramMap* map = nullptr,
                                          const DvlWarnings& warnings = {});

}  // namespace vorel2::sim
