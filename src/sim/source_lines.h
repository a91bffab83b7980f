// The source line of each address, for the trace: the physical line of the
// source that the program's map (the assembly's, or a --map file's) gives
// each address.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/findings.h"
#include "sim/program.h"

namespace vorel2::sim {

class SourceLines {
 public:
  /// Takes the line of each address of `map` from the source at `path`,
  /// without the blanks around it. A source that cannot be read leaves
  /// every line empty: the trace works without it.
  void take(const std::string& path, const ProgramMap& map);
  /// Sets the line of one address.
  void set(std::size_t address, std::string_view text) { text_[address] = std::string(text); }

  /// The statement at the address, or an empty text.
  std::string_view at(std::size_t address) const { return text_[address]; }

 private:
  std::array<std::string, Program::kWords> text_;
};

}  // namespace vorel2::sim
