#include "writers/block_init_string.h"

#include "driver/helpers.h"
#include "driver/text.h"

namespace vorel2 {
namespace {

constexpr int kDataBlocks = 64;    // 16 words each
constexpr int kParityBlocks = 8;   // 128 words each

std::string data_init_string(const ProgramMemory& memory, int block) {
  std::string text;
  text.reserve(64);
  for (int i = 15; i >= 0; --i) {
    text.append(std::string_view(memory.entries[static_cast<std::size_t>(16 * block + i)]).substr(1, 4));
  }
  return text;
}

std::string parity_init_string(const ProgramMemory& memory, int block) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(64);
  for (int j = 63; j >= 0; --j) {
    std::size_t even = static_cast<std::size_t>(128 * block + 2 * j);
    int e = hex_value(std::string_view(memory.entries[even]).substr(0, 1));
    int o = hex_value(std::string_view(memory.entries[even + 1]).substr(0, 1));
    text.push_back(kDigits[(4 * o + e) & 15]);
  }
  return text;
}

}  // namespace

std::optional<BlockTag> parse_block_tag(std::string_view tag_text) {
  bool parity = tag_text.size() >= 5 && tag_text[4] == 'P';
  std::string_view index_text = tag_text.size() < 2 ? tag_text : tag_text.substr(tag_text.size() - 2);
  if (!all_hex_digits(index_text)) return std::nullopt;
  int index = hex_value(index_text);
  if (index >= (parity ? kParityBlocks : kDataBlocks)) return std::nullopt;
  return BlockTag{parity, index};
}

std::string block_init_string(const ProgramMemory& memory, std::string_view tag_text) {
  std::optional<BlockTag> tag = parse_block_tag(tag_text);
  if (!tag) throw FatalError{FatalCode::kIndexOutOfRange};
  return tag->parity ? parity_init_string(memory, tag->index) : data_init_string(memory, tag->index);
}

}  // namespace vorel2
