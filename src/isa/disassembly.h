// A program image as a source that the assembler turns back into the very
// same image: statements with default register names, line labels for the
// jump and call targets, ADDRESS directives over the unused words.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "isa/program_memory.h"

namespace vorel2 {

/// The assembler holds at most this many line labels; further targets are
/// written as addresses.
inline constexpr std::size_t kMostLabels = 1000;

struct InvalidWord {
  std::size_t address;
  std::uint32_t word;
};

/// Every word that no instruction encodes to, by address.
std::vector<InvalidWord> invalid_words(const ProgramMemory& memory);

/// The label of every target that gets one: the name `known` gives for its
/// address where there is one, otherwise L_AAA (sub_AAA for a call target).
std::map<std::size_t, std::string> target_labels(const ProgramMemory& memory,
                                                 const std::map<std::size_t, std::string>& known);

/// Writes the source. Every word must decode (see invalid_words).
/// `origin` names the image in the heading comment.
void write_disassembly(const ProgramMemory& memory,
                       const std::map<std::size_t, std::string>& labels, const std::string& origin,
                       TextWriter& out);

}  // namespace vorel2
