/*
 * Renders one word either as its disassembled statement, with a fixed placeholder when decoding
 * fails, or as five hex digits.
 */
#include "image/analysis/word_text.h"

#include "base/text.h"
#include "isa/decoder.h"

namespace vorel2 {

std::string instruction_text(std::uint32_t word) {
  std::optional<DecodedWord> decoded = decode_word(word);
  return decoded ? disassemble(*decoded) : "(no instruction)";
}

std::string word_digits(std::uint32_t word) {
  std::string digits(5, '0');
  put_hex_digits(digits.data(), digits.size(), word);
  return digits;
}

}  // namespace vorel2
