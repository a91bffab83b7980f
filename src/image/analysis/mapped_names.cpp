#include "image/analysis/mapped_names.h"

#include <algorithm>
#include <vector>

namespace vorel2 {
namespace {

std::size_t address_of(const std::string& hex) { return std::stoul(hex, nullptr, 16); }

// A statement as written names registers and constants by the directives in
// force at its line, so the statements can be written as the map gives them
// only when the lines rise with the addresses.
bool in_source_order(const ProgramMap& map) {
  return std::is_sorted(
      map.addresses.begin(), map.addresses.end(),
      [](const AddressEntry& a, const AddressEntry& b) { return a.line < b.line; });
}

// Each CONSTANT and NAMEREG before the first statement on a later line.
void place_directives(const ProgramMap& map, SourceNames& names) {
  struct Directive {
    int line, column;
    std::string text;
  };
  std::vector<Directive> directives;
  for (const NameDefinition& c : map.constants)
    directives.push_back({c.line, c.column, "CONSTANT " + c.name + ", " + c.value});
  for (const NameDefinition& r : map.registers)
    directives.push_back({r.line, r.column, "NAMEREG " + r.value + ", " + r.name});
  std::stable_sort(directives.begin(), directives.end(),
                   [](const Directive& a, const Directive& b) {
                     return a.line != b.line ? a.line < b.line : a.column < b.column;
                   });
  auto next = map.addresses.begin();
  for (const Directive& d : directives) {
    while (next != map.addresses.end() && next->line <= d.line) ++next;
    if (next == map.addresses.end()) {
      names.directives_after.push_back(d.text);
    } else {
      names.directives_before[static_cast<std::size_t>(next->address)].push_back(d.text);
    }
  }
}

}  // namespace

MappedNames mapped_names(const ProgramMapFile& map, const ProgramMemory& memory) {
  MappedNames mapped;
  std::map<std::size_t, std::string> own;
  for (const NameDefinition& label : map.map.labels) {
    const std::size_t address = address_of(label.value);
    if (!own.emplace(address, label.name).second)
      mapped.names.further_labels[address].push_back(label.name);
  }
  if (in_source_order(map.map)) {
    for (const AddressEntry& entry : map.map.addresses)
      mapped.names.statements[static_cast<std::size_t>(entry.address)] = entry.statement;
    place_directives(map.map, mapped.names);
    mapped.labels = own;
  } else {
    // Disassembled statements name their targets: the program's labels
    // where it has them, invented ones elsewhere.
    mapped.labels = target_labels(memory, own);
    mapped.labels.insert(own.begin(), own.end());
  }
  return mapped;
}

}  // namespace vorel2
