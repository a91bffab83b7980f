// Scanning the text of image files: numbers as the formats write them
// (digits of a radix, with a cap so that a run of any length neither
// overflows nor passes as a small value), word characters and blanks.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vorel2 {

/// Above every value and address the formats can hold; parse_digits stops
/// growing a value here.
inline constexpr std::uint64_t kNumberCap = std::uint64_t{1} << 40;

/// The value of one digit character in `radix` (2, 8, 10 or 16, letters in
/// either case), or -1.
int digit_value(char c, int radix);

/// The value of `text`, every character a digit of `radix` (or "_" where
/// `underscores` allows it, though not first); nothing for an empty or
/// malformed text. Values above kNumberCap come back as kNumberCap.
std::optional<std::uint64_t> parse_digits(std::string_view text, int radix,
                                          bool underscores = false);

/// True for a letter, digit or underscore.
inline bool is_word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
inline bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

}  // namespace vorel2
