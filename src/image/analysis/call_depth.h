// The worst-case depth of the call stack of a program image, from its call
// graph: the main program from 000, and on top of its deepest point the
// interrupt, which pushes one return address and runs the routine at 3FF.
#pragma once

#include <cstddef>
#include <optional>

#include "isa/program_memory.h"

namespace vorel2 {

struct CallDepth {
  std::size_t main_program = 0;  ///< calls nested below 000
  std::size_t interrupt = 0;     ///< calls nested below 3FF
  /// main_program + 1 + interrupt; nothing when the program is recursive.
  std::optional<std::size_t> worst_case;
  bool recursive = false;
  /// A routine on a cycle of the call graph, when recursive.
  std::size_t recursive_routine = 0;
};

/// Control flows from a word to the next one (never from 3FF back to 000),
/// to the target of a JUMP, and past a CALL once its routine returns; a
/// RETURN without a flag test and RETURNI end a path. A word that no
/// instruction encodes to flows on like any other.
CallDepth call_depth(const ProgramMemory& memory);

}  // namespace vorel2
