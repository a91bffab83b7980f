// Block tags of the HDL templates and their 64-digit initialisation texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/run_state.h"

namespace vorel2 {

struct BlockTag {
  bool parity;  // the fifth character of the tag text is "P"
  int index;    // data blocks 0 to 63, parity blocks 0 to 7
};

/// The kind and block of a tag text, or nothing when its index characters
/// (the last two, or the whole text when shorter) are not upper-case hex
/// digits or name a block beyond address 1023.
std::optional<BlockTag> parse_block_tag(std::string_view tag_text);

/// The 64 upper-case hex digits of a block, most significant first, in
/// place: the templates hold a tag on every line of their memory.
struct InitDigits {
  char digits[64];
  std::string_view text() const { return {digits, sizeof digits}; }
};
InitDigits block_init_digits(const ProgramMemory& memory, BlockTag tag);

/// The 64 upper-case hex digits of the tag's block, most significant first.
/// Throws kIndexOutOfRange for a tag that parse_block_tag refuses.
std::string block_init_string(const ProgramMemory& memory, std::string_view tag_text);

}  // namespace vorel2
