#include "sim/map_file.h"

#include <nlohmann/json.hpp>

#include "base/text_file.h"
#include "os/fatal_error.h"
#include "sim/dvl_program.h"

namespace vorel2::sim {
namespace {

// A map holds 1024 addresses and a few hundred names: far below this.
constexpr std::size_t kLargestMap = std::size_t{64} << 20;

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool is_absolute(const std::string& path) {
  return (!path.empty() && (path[0] == '/' || path[0] == '\\')) ||
         (path.size() >= 2 && path[1] == ':');
}

std::vector<NameDefinition> names_of(const nlohmann::json& list) {
  std::vector<NameDefinition> names;
  for (const nlohmann::json& n : list) {
    names.push_back({n.at("name").get<std::string>(), n.at("value").get<std::string>(),
                     n.at("line").get<int>(), n.value("column", 0)});
  }
  return names;
}

}  // namespace

std::optional<std::string> read_map(const std::string& path, const Program& program,
                                    DebugInfo& info) {
  std::string text;
  try {
    InputFile file = InputFile::open_for_reading(path);
    file.keep_ctrl_z();
    std::string line;
    char line_end = 0;
    while (!file.at_end() && text.size() <= kLargestMap) {
      file.read_through_line_end(line, line_end, kLargestMap);
      text += line;
      if (line_end != 0) text += line_end;
    }
  } catch (const FatalError&) {
    return path + ": cannot be read";
  }
  if (text.size() > kLargestMap) return path + ": larger than 64 MiB, no map";
  try {
    const nlohmann::json map = nlohmann::json::parse(text);
    ProgramMap parsed;
    for (const nlohmann::json& a : map.at("addresses")) {
      AddressEntry entry;
      entry.address = static_cast<int>(std::stoul(a.at("address").get<std::string>(), nullptr, 16));
      entry.code = a.at("code").get<std::string>();
      entry.line = a.at("line").get<int>();
      if (entry.address < 0 || entry.address >= static_cast<int>(Program::kWords) ||
          std::stoul(entry.code, nullptr, 16) !=
              program.word(static_cast<std::size_t>(entry.address)))
        continue;
      parsed.addresses.push_back(entry);
    }
    parsed.labels = names_of(map.at("labels"));
    parsed.constants = names_of(map.at("constants"));
    parsed.registers = names_of(map.at("registers"));
    std::string source = map.at("source").get<std::string>();
    if (!is_absolute(source)) source = folder_of(path) + source;
    take_debug_info(source, parsed, info);
  } catch (const std::exception&) {
    return path + ": not a map of vorel2-asm --map";
  }
  return std::nullopt;
}

}  // namespace vorel2::sim
