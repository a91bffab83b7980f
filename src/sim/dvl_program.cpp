#include "sim/dvl_program.h"

#include <algorithm>
#include <utility>

#include "asm/assembly.h"
#include "asm/diagnostic_printer.h"
#include "asm/source_line_lookup.h"
#include "base/text.h"
#include "sim/program.h"

namespace vorel2::sim {
namespace {

unsigned hex_value(std::string_view text) {
  unsigned value = 0;
  for (char c : text) {
    if (!is_hex_digit(c)) return 0;
    value = value * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : c - 'A' + 10);
  }
  return value;
}

}  // namespace

// NAMEREG takes effect in source order: an instruction has the names of
// the NAMEREG lines above it. The map lists the addresses and the register
// names each with its line, so one walk down the lines gives each
// instruction its names.
void take_debug_info(const std::string& path, const ProgramMap& map, DebugInfo& info) {
  info = DebugInfo();
  info.source_path = path;
  for (const NameDefinition& d : map.labels)
    info.labels.push_back({d.name, hex_value(d.value) & 0x3FF, d.line});
  for (const NameDefinition& d : map.constants)
    info.constants.push_back({d.name, hex_value(d.value) & 0xFF, d.line});
  std::vector<const AddressEntry*> by_line;
  for (const AddressEntry& entry : map.addresses) by_line.push_back(&entry);
  std::stable_sort(by_line.begin(), by_line.end(),
                   [](const AddressEntry* a, const AddressEntry* b) { return a->line < b->line; });
  RegisterNames names = default_register_names();
  std::size_t next_name = 0;
  for (const AddressEntry* entry : by_line) {
    while (next_name < map.registers.size() && map.registers[next_name].line < entry->line) {
      const NameDefinition& d = map.registers[next_name++];
      const unsigned r = hex_value(std::string_view(d.value).substr(1));
      if (r < names.size()) names[r] = d.name;
    }
    if (entry->address >= 0 && entry->address < static_cast<int>(Program::kWords))
      info.add_instruction(static_cast<std::uint16_t>(entry->address), entry->line, names);
  }
}

bool is_dvl_name(const std::string& name) {
  return name.size() >= 4 && lower_case(name.substr(name.size() - 4)) == ".dvl";
}

std::optional<ProgramMemory> assemble_dvl(const std::string& path, DiagnosticsFormat format,
                                          TextWriter& err, SourceLines* lines, DebugInfo* info,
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
  if (lines != nullptr) lines->take(path, result.map);
  if (info != nullptr) take_debug_info(path, result.map, *info);
  return result.memory;
}

}  // namespace vorel2::sim
