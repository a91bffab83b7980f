// The worst-case depth of the call stack of a program image, from its call
// graph: the main program from 000, and on top of its deepest point the
// interrupt, which pushes one return address and runs the routine at 3FF.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "isa/program_memory.h"

namespace vorel2 {

/// One CALL on a path of calls: where it stands and the routine it enters.
struct CallStep {
  std::size_t at = 0;
  std::size_t routine = 0;
  bool operator==(const CallStep&) const = default;
};

struct CallDepth {
  std::size_t main_program = 0;  ///< calls nested below 000
  std::size_t interrupt = 0;     ///< calls nested below 3FF
  /// The calls of the deepest nesting below 000 and below 3FF, outermost
  /// first (main_program and interrupt steps; empty when recursive).
  std::vector<CallStep> main_calls;
  std::vector<CallStep> interrupt_calls;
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
