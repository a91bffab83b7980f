// What the debugger knows of a program beyond its words: the physical
// source line of each instruction, the labels and constants with the lines
// that define them, and the register names in force at each instruction.
// The assembler's results fill it for a .dvl; an image without a source
// leaves it empty, and the debugger shows a disassembly instead.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/program.h"

namespace vorel2::sim {

/// A label (value: its address) or a constant (value: its byte).
struct DefinedName {
  std::string name;
  unsigned value = 0;
  int line = 0;  ///< the physical line that defines it
};

/// The 32 names of the registers at one moment of the source.
using RegisterNames = std::array<std::string, 32>;

class DebugInfo {
 public:
  DebugInfo();

  /// The source file, as named on the command line; empty without one.
  std::string source_path;
  std::vector<DefinedName> labels;
  std::vector<DefinedName> constants;

  /// Records the instruction at `address`, on physical line `line`, with the
  /// register names in force there.
  void add_instruction(std::uint16_t address, int line, const RegisterNames& names);

  /// The physical line of the instruction at `address`; 0 for none.
  int line_of(std::size_t address) const { return line_[address]; }
  /// The first instruction on `line` or a later line: its address and line.
  struct Place {
    std::uint16_t address;
    int line;
  };
  std::optional<Place> instruction_from_line(int line) const;

  /// The name of register `r` in force at `address` ("s0A" without one).
  const std::string& register_name(std::size_t address, std::size_t r) const;
  /// The register that `name` denotes at `address`: its name in force there,
  /// or its default name sXX in either case.
  std::optional<std::size_t> find_register(std::size_t address, std::string_view name) const;
  /// The one name register `r` has at every instruction, or its default name.
  std::string steady_register_name(std::size_t r) const;

  const DefinedName* find_label(std::string_view name) const;
  const DefinedName* find_constant(std::string_view name) const;
  /// The label at or nearest before `address`, for the name of a frame.
  const DefinedName* label_before(std::size_t address) const;

 private:
  std::array<int, Program::kWords> line_{};
  std::array<std::uint16_t, Program::kWords> names_at_{};  // into name_sets_
  std::vector<RegisterNames> name_sets_;                   // [0]: the default names
  std::vector<Place> by_line_;                             // ascending lines
};

/// The default names s00 to s1F.
RegisterNames default_register_names();

}  // namespace vorel2::sim
