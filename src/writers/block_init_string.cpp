#include "writers/block_init_string.h"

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

std::string data_init_string(const ProgramMemory& memory, int block) {
  std::string text;
  text.reserve(kInitDigits);
  const std::size_t first = kBlockWords * static_cast<std::size_t>(block);
  for (std::size_t i = kBlockWords; i-- > 0;) text.append(memory.text(first + i).substr(1, 4));
  return text;
}

std::string parity_init_string(const ProgramMemory& memory, int block) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(kInitDigits);
  const std::size_t first = kParityBlockWords * static_cast<std::size_t>(block);
  for (std::size_t j = kParityBlockWords / 2; j-- > 0;) {
    std::size_t even = first + 2 * j;
    int e = hex_value(memory.text(even).substr(0, 1));
    int o = hex_value(memory.text(even + 1).substr(0, 1));
    text.push_back(kDigits[(4 * o + e) & 15]);
  }
  return text;
}

}  // namespace

std::optional<BlockTag> parse_block_tag(std::string_view tag_text) {
  bool parity = tag_text.size() >= 5 && tag_text[4] == 'P';
  std::string_view index_text =
      tag_text.size() < 2 ? tag_text : tag_text.substr(tag_text.size() - 2);
  if (!all_hex_digits(index_text)) return std::nullopt;
  int index = hex_value(index_text);
  if (index >= (parity ? kParityBlocks : kDataBlocks)) return std::nullopt;
  return BlockTag{parity, index};
}

std::string block_init_string(const ProgramMemory& memory, std::string_view tag_text) {
  std::optional<BlockTag> tag = parse_block_tag(tag_text);
  if (!tag) throw FatalError{FatalCode::kIndexOutOfRange};
  return tag->parity ? parity_init_string(memory, tag->index)
                     : data_init_string(memory, tag->index);
}

}  // namespace vorel2
