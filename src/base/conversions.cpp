#include "base/conversions.h"

#include <cstdint>

#include "base/text.h"
#include "os/fatal_error.h"

namespace vorel2 {
namespace {

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string hex_to_bits(std::string_view hex) {
  std::string bits;
  bits.reserve(hex.size() * 4);
  for (char c : hex) {
    int v = digit_value(c);
    if (v < 0) throw FatalError{FatalCode::kIllegalFunctionCall};
    for (int bit = 3; bit >= 0; --bit) bits.push_back(((v >> bit) & 1) ? '1' : '0');
  }
  if (bits.size() == 12) bits.erase(0, 2);
  return bits;
}

std::string bits_to_hex5(std::string_view bits) {
  // The callers pass 18-bit codes; longer texts keep only what fits.
  std::uint64_t value = 0;
  std::uint64_t weight = 1;
  for (auto it = bits.rbegin(); it != bits.rend() && weight != 0; ++it) {
    if (*it == '1') value += weight;
    weight <<= 1;
  }
  return hex_text(static_cast<long>(value), 5);
}

int hex_value(std::string_view text) {
  std::uint16_t value = 0;
  for (char c : text) {
    value = static_cast<std::uint16_t>(value * 16 + digit_value(c));
  }
  return static_cast<std::int16_t>(value);
}

long hex5_value(std::string_view text) {
  long value = 0;
  for (std::size_t i = 0; i < 5 && i < text.size(); ++i) {
    value = value * 16 + digit_value(text[i]);
  }
  return value;
}

}  // namespace vorel2
