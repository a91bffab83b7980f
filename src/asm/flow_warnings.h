// The warnings about where control goes in the assembled program: into the
// interrupt vector, past the end of the code, deeper than the call stack.
// They look at the words as the core runs them, through the decoder, so
// that they judge the program exactly as it will execute.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "asm/assembly.h"
#include "isa/program_memory.h"
#include "model/findings.h"

namespace vorel2 {

/// The assembled program and, for every address that a statement fills,
/// where that statement stands in the source.
struct PlacedProgram {
  ProgramMemory memory;
  struct Place {
    bool filled = false;
    int line = 0;
    WordPlace instruction;  ///< the mnemonic
  };
  std::array<Place, ProgramMemory::kWords> places{};
};

/// A warning of `kind` on `line` at `place` (column 1 when it has none).
Diagnostic placed_warning(Warning kind, int line, WordPlace place, std::string text,
                          std::vector<std::string> notes = {});

/// The enabled warnings among interrupt-vector, fall-through and
/// stack-depth, in the order of their addresses.
std::vector<Diagnostic> flow_warnings(const PlacedProgram& program, WarningSet enabled,
                                      std::size_t stack_depth);

}  // namespace vorel2
