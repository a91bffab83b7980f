// What a program image needs: the words in use, a map of the memory, how
// often each instruction occurs, the words no instruction encodes to, and
// the depth of its call stack.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "isa/call_depth.h"
#include "isa/disassembly.h"
#include "isa/instruction_set.h"
#include "isa/program_memory.h"

namespace vorel2 {

struct ImageSummary {
  /// Words other than 00000 (which is also LOAD s00, 00, and counts as free
  /// unless a map of the program names it).
  std::size_t words_used = 0;
  std::optional<std::size_t> last_address;
  std::size_t words_free = ProgramMemory::kWords;
  /// Occurrences among the words in use, in the order of kInstructions.
  std::array<std::size_t, kInstructions.size()> instruction_counts{};
  std::vector<InvalidWord> invalid;
  /// 32 rows of 32 characters: '#' in use, '.' 00000, '?' no instruction.
  std::vector<std::string> map;
  CallDepth stack;
};

/// `named`: the addresses that a map of the program names, empty without
/// a map; a word 00000 there is an instruction.
ImageSummary summarize(const ProgramMemory& memory, const std::vector<bool>& named = {});

}  // namespace vorel2
