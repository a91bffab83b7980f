/*
 * Makes input bytes fit to print in a message. The text is walked one UTF-8 character at a time;
 * well-formed characters are copied and stray or control bytes become escapes, so malformed input
 * can't break the sequence of the message around it.
 */
#include "tools/text_quoting.h"

#include "base/text.h"

namespace vorel2 {
namespace {

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::size_t utf8_character_size(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t size = 1;
  // Leads C0, C1 and F5 to FF match none of the ranges and keep size 1, as a stray continuation
  // byte does.
  if (lead >= 0xC2 && lead <= 0xDF) size = 2;
  if (lead >= 0xE0 && lead <= 0xEF) size = 3;
  if (lead >= 0xF0 && lead <= 0xF4) size = 4;
  if (size == 1 || text.size() < size) return 1;
  for (std::size_t i = 1; i < size; ++i) {
    if (!is_continuation(static_cast<unsigned char>(text[i]))) return 1;
  }
  // No overlong three- or four-byte form, no surrogate, nothing above U+10FFFF.
  const auto second = static_cast<unsigned char>(text[1]);
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
      (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
    return 1;
  return size;
}

std::string shown(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  std::string out;
  std::size_t characters = 0;
  std::size_t i = 0;
  // The limit counts characters of the input, not bytes written: 40 control bytes give 160
  // characters of escapes.
  for (; i < text.size() && characters < kLongest; ++characters) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t size = c < 0x80 ? 1 : utf8_character_size(text.substr(i));
    if (size > 1) {
      out.append(text.substr(i, size));
    } else if (c >= 0x20 && c < 0x7F) {
      // A byte from 80 up with size 1 fails this test too, so it is escaped like a control byte:
      // 1B gives \x1B.
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHexDigits[c >> 4];
      out += kHexDigits[c & 15];
    }
    i += size;
  }
  if (i < text.size()) out += "...";
  return out;
}

std::string quoted(std::string_view text) {
  // Built by appending: g++ 12 misreads "'" + temporary as an overlapping copy.
  std::string out = "'";
  out += shown(text);
  out += '\'';
  return out;
}

}  // namespace vorel2
