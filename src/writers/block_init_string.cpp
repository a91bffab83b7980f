#include "writers/block_init_string.h"

#include <algorithm>
#include <cstdint>

#include "base/conversions.h"
#include "base/text.h"

namespace vorel2 {
namespace {

// An init string is 64 hex digits, 256 bits: a data block holds 16 words,
// the low 16 bits (four digits) of each; a parity block the top two bits of
// 128 words.
constexpr std::size_t kInitDigits = 64;
constexpr std::size_t kBlockWords = kInitDigits / 4;
constexpr std::size_t kParityBlockWords = kInitDigits * 4 / 2;
constexpr int kDataBlocks = static_cast<int>(ProgramMemory::kWords / kBlockWords);
constexpr int kParityBlocks = static_cast<int>(ProgramMemory::kWords / kParityBlockWords);

// A data block holds the low four digits of each of its words, the last
// word first.
void lay_out_data_block(const ProgramMemory& memory, int block, char* at) {
  const std::size_t first = kBlockWords * static_cast<std::size_t>(block);
  for (std::size_t i = kBlockWords; i-- > 0;) {
    const std::string_view word = memory.text(first + i);
    at = std::copy(word.begin() + 1, word.end(), at);
  }
}

void lay_out_parity_block(const ProgramMemory& memory, int block, char* at) {
  const std::size_t first = kParityBlockWords * static_cast<std::size_t>(block);
  for (std::size_t j = kParityBlockWords / 2; j-- > 0;) {
    std::size_t even = first + 2 * j;
    // The top two bits of each word, as its first digit holds them.
    const std::uint32_t e = memory.top_digit(even), o = memory.top_digit(even + 1);
    *at++ = kHexDigits[(4 * o + e) & 15];
  }
}

}  // namespace

std::optional<BlockTag> parse_block_tag(std::string_view tag_text) {
  bool parity = tag_text.size() >= 5 && tag_text[4] == 'P';
  std::string_view index_text =
      tag_text.size() < 2 ? tag_text : tag_text.substr(tag_text.size() - 2);
  if (!all_hex_digits(index_text)) return std::nullopt;
  int index = hex_value(index_text);
  // The last valid indexes are "3F" for data and "07" for parity.
  if (index >= (parity ? kParityBlocks : kDataBlocks)) return std::nullopt;
  return BlockTag{parity, index};
}

InitDigits block_init_digits(const ProgramMemory& memory, BlockTag tag) {
  static_assert(sizeof(InitDigits::digits) == kInitDigits);
  InitDigits init;
  if (tag.parity) {
    lay_out_parity_block(memory, tag.index, init.digits);
  } else {
    lay_out_data_block(memory, tag.index, init.digits);
  }
  return init;
}

std::string block_init_string(const ProgramMemory& memory, std::string_view tag_text) {
  std::optional<BlockTag> tag = parse_block_tag(tag_text);
  if (!tag) throw FatalError{FatalCode::kIndexOutOfRange};
  return std::string(block_init_digits(memory, *tag).text());
}

}  // namespace vorel2
