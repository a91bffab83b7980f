// One word as a reader of an image wants to see it.
#pragma once

#include <cstdint>
#include <string>

namespace vorel2 {

/// The statement that encodes to `word` ("JUMP NZ, 01A"), or
/// "(no instruction)" for a word that no instruction encodes to.
std::string instruction_text(std::uint32_t word);

/// The five hex digits of a word.
std::string word_digits(std::uint32_t word);

}  // namespace vorel2
