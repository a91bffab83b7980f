#include "image/analysis/word_text.h"

#include "isa/decoder.h"

namespace vorel2 {

std::string instruction_text(std::uint32_t word) {
  std::optional<DecodedWord> decoded = decode_word(word);
  return decoded ? disassemble(*decoded) : "(no instruction)";
}

std::string word_digits(std::uint32_t word) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits(5, '0');
  for (std::size_t i = 5; i-- > 0; word >>= 4) digits[i] = kHex[word & 15];
  return digits;
}

}  // namespace vorel2
