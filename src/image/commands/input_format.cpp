/*
 * Argument checks that the subcommands share: the format of a file, the program's map and the
 * number of operands. Faults are thrown, so a caller that gets a result can use it without further
 * tests.
 */
#include "image/commands/input_format.h"

#include "image/formats/image_error.h"

namespace vorel2 {

ImageFormat chosen_format(const ParsedArguments& parsed, const std::string& option,
                          const std::string& path) {
  // The option wins outright: the path's extension isn't looked at, so the file may carry any.
  if (const std::string* name = parsed.value(option)) {
    std::optional<ImageFormat> format = format_named(*name);
    if (!format) {
      throw FatalError{kUsageCode, "unknown format '" + shown(*name) + "' for --" + option +
                                       " (known: " + format_list() + ")"};
    }
    return *format;
  }
  std::optional<ImageFormat> format = format_of_path(path);
  if (!format)
    fail_input(
        path, 0,
        "unknown extension; name the format with --" + option + " (known: " + format_list() + ")");
  // Counts on fail_input not returning, since format is empty in that case.
  return *format;
}

std::optional<ProgramMapFile> chosen_map(const ParsedArguments& parsed,
                                         const ProgramMemory& memory) {
  const std::string* path = parsed.value("map");
  if (path == nullptr) return std::nullopt;
  ProgramMapRead read = read_program_map(*path);
  // Reading is checked first, because map_disagreement needs a map to compare with the memory.
  if (!read.map) throw FatalError{kBadInputCode, read.error};
  if (std::optional<std::string> error = map_disagreement(*path, *read.map, memory))
    throw FatalError{kBadInputCode, *error};
  return read.map;
}

void require_operands(const ParsedArguments& parsed, std::size_t count, const std::string& what) {
  if (parsed.operands.size() < count) throw FatalError{kUsageCode, "missing operand: " + what};
  // operands[count] is the first one too many: with count 2 and three operands, the message shows
  // the third.
  if (parsed.operands.size() > count) {
    throw FatalError{kUsageCode, "extra operand '" + shown(parsed.operands[count]) + "': " + what};
  }
}

}  // namespace vorel2
