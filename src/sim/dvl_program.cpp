/*
 * Runs the assembler inside the simulator with no output formats, and hands back the program
 * memory of its result. Each diagnostic comes through a callback to a printer on `err`, which gets
 * the source text of a line from the lookup. A failed assembly leaves `lines` and `map` untouched.
 */
#include "sim/dvl_program.h"

#include <utility>

#include "asm/assembly.h"
#include "asm/diagnostic_printer.h"
#include "asm/source_line_lookup.h"
#include "base/text.h"
#include "sim/program.h"

namespace vorel2::sim {

bool is_dvl_name(const std::string& name) {
  // The size test must come first: for a shorter name, size() - 4 would wrap and substr would
  // throw.
  return name.size() >= 4 && lower_case(name.substr(name.size() - 4)) == ".dvl";
}

std::optional<ProgramMemory> assemble_dvl(const std::string& path, DiagnosticsFormat format,
                                          TextWriter& err, SourceLines* lines, ProgramMap* map,
                                          const DvlWarnings& warnings) {
  vorel2::SourceLineLookup source(path);
  DiagnosticPrinter printer(
      format, path, [&source](int line) { return source.line(line); }, err);
  AssembleOptions options;
  options.source_path = path;
  options.name = "program";
  options.formats = FormatSet::none();
  options.warnings = warnings.shown;
  options.warning_errors = warnings.errors;
  options.stack_depth = warnings.stack_depth;
  options.diagnostics = [&printer](const Diagnostic& diagnostic) { printer.print(diagnostic); };
  AssembleResult result = assemble(options);
  if (!result.succeeded) return std::nullopt;
  // Reads the map before the next line moves it away, so the two cannot be swapped.
  if (lines != nullptr) lines->take(path, result.map);
  if (map != nullptr) *map = std::move(result.map);
  return result.memory;
}

}  // namespace vorel2::sim
