/*
 * Builds the --map document from the finished map and the program memory. Labels are first indexed
 * by address text so that each address entry can carry its label, then the call depth is computed
 * from the memory, and the ordered JSON type keeps the keys in the order written here.
 */
#include "asm/program_map.h"

#include <map>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "isa/call_depth.h"

namespace vorel2 {
namespace {

using Json = nlohmann::ordered_json;

Json names_json(const std::vector<NameDefinition>& names) {
  Json list = Json::array();
  for (const NameDefinition& n : names) {
    list.push_back({{"name", n.name}, {"value", n.value}, {"line", n.line}, {"column", n.column}});
  }
  return list;
}

}  // namespace

std::string program_map_json(const ProgramMap& map, const ProgramMemory& memory,
                             const std::string& program, const std::string& source) {
  std::map<std::string, std::string> label_at;
  // emplace leaves an existing entry alone, so of two labels at 012 the earlier in the list wins.
  for (const NameDefinition& label : map.labels) label_at.emplace(label.value, label.name);
  Json addresses = Json::array();
  for (const AddressEntry& a : map.addresses) {
    // The lookup compares text, so the address must be spelled as label values are: 18 becomes
    // "012".
    std::string address = hex3_text(a.address);
    auto label = label_at.find(address);
    addresses.push_back({{"address", address},
                         {"code", a.code},
                         {"line", a.line},
                         {"label", label == label_at.end() ? Json() : Json(label->second)},
                         {"statement", a.statement}});
  }
  // Without a worst case the depth is written as null, not as 0.
  CallDepth depth = call_depth(memory);
  Json document = {{"version", 1},
                   {"program", program},
                   {"source", source},
                   {"addresses", addresses},
                   {"labels", names_json(map.labels)},
                   {"constants", names_json(map.constants)},
                   {"registers", names_json(map.registers)},
                   {"max_call_depth", depth.worst_case ? Json(*depth.worst_case) : Json()}};
  // Names and statements are the source's bytes, which need not be UTF-8.
  return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace vorel2
