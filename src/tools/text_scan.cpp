/*
 * Turns digit characters into numbers, refusing a text at its first character that doesn't fit the
 * radix.
 */
#include "tools/text_scan.h"

namespace vorel2 {

int digit_value(char c, int radix) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  // 'A' has the value 10, so radix 16 accepts it and radix 10 gives -1.
  return value < radix ? value : -1;
}

std::optional<std::uint64_t> parse_digits(std::string_view text, int radix, bool underscores) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  bool any_digit = false;
  for (char c : text) {
    if (c == '_' && underscores && any_digit) continue;
    int digit = digit_value(c, radix);
    if (digit < 0) return std::nullopt;
    any_digit = true;
    value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(digit);
    // Capping at every digit keeps the next step below 2^45 even in radix 16, far from overflow.
    if (value > kNumberCap) value = kNumberCap;
  }
  return value;
}

}  // namespace vorel2
