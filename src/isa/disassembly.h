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

/// What a map of the program adds to a disassembly: statements as the
/// program wrote them, and the lines that stand before an address.
struct SourceNames {
  /// The statement of an address in place of its disassembly; an address
  /// given here is written even when its word is 00000.
  std::map<std::size_t, std::string> statements;
  /// Directives (CONSTANT, NAMEREG) written before the statement of an
  /// address, and those written after the last one.
  std::map<std::size_t, std::vector<std::string>> directives_before;
  std::vector<std::string> directives_after;
  /// Labels of an address beyond the one that `labels` gives.
  std::map<std::size_t, std::vector<std::string>> further_labels;
};

/// Writes the source. Every word must decode (see invalid_words), except
/// those `names` gives a statement. `origin` names the image in the heading
/// comment.
void write_disassembly(const ProgramMemory& memory,
                       const std::map<std::size_t, std::string>& labels, const std::string& origin,
                       TextWriter& out, const SourceNames& names = {});

}  // namespace vorel2
