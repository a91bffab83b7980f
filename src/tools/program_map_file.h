// Reading the map that vorel2-asm --map writes: which address holds which
// statement, and where the program's labels, constants and register names
// are defined. The image tools and the simulator read maps through this one
// entry, which checks every value it hands on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "isa/program_memory.h"
#include "model/findings.h"

namespace vorel2 {

/// A map file is refused above this size: the map of any program that fits
/// the memory is far smaller.
inline constexpr std::size_t kLargestMapFile = std::size_t{16} << 20;

/// What a map says of its program. In `map`, each address entry's `label`
/// is the map's label of that address (empty for null), and each address
/// appears once, in ascending order.
struct ProgramMapFile {
  std::string program;
  /// The source's path as the map gives it.
  std::string source;
  ProgramMap map;
  /// The worst-case call depth; nothing for a recursive program.
  std::optional<int> max_call_depth;
};

/// A map, or the message that says why there is none: "FILE: what is wrong".
struct ProgramMapRead {
  std::optional<ProgramMapFile> map;
  std::string error;
};

/// Reads and checks the map at `path`: version 1, every address three hex
/// digits from 000 to 3FF, every code five hex digits of an 18-bit word,
/// every line and column from 1, every name a word of letters, digits and
/// underscores, every value of its kind. Keys a later version may add are
/// ignored.
ProgramMapRead read_program_map(const std::string& path);

/// "FILE: ..." when the map says of an address a code other than the word
/// the image holds there, or names no statement where the image holds a
/// word other than 00000 (a map of another build); nothing when they agree.
std::optional<std::string> map_disagreement(const std::string& path, const ProgramMapFile& map,
                                            const ProgramMemory& memory);

/// The source file the map names: `source` as given where that is a file,
/// otherwise taken relative to the folder of the map at `map_path`.
std::string map_source_path(const std::string& map_path, const std::string& source);

}  // namespace vorel2
