#include "base/text.h"

#include <algorithm>

namespace vorel2 {
namespace {

// The value as an unsigned 16-bit number.
long sixteen_bits(long value) {
  return static_cast<long>(static_cast<unsigned long>(value) & 0xFFFFUL);
}

}  // namespace

std::string trim_blanks(std::string_view text) { return std::string(trim_blanks_view(text)); }

std::string upper_case(std::string_view text) {
  std::string result(text);
  make_upper_case(result);
  return result;
}

void make_upper_case(std::string& text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

std::string lower_case(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

std::string hex_text(long value) { return hex_text(value, 1); }

std::string hex_text(long value, std::size_t width) {
  std::string text;
  assign_hex_text(text, value, width);
  return text;
}

void assign_hex_text(std::string& text, long value, std::size_t width) {
  // The digits from the last one backwards, into place: passes 3 to 6 make
  // one of these texts for nearly every statement.
  char digits[2 * sizeof(unsigned long)];
  char* const end = digits + sizeof digits;
  char* first = end;
  unsigned long v = static_cast<unsigned long>(value);
  do {
    *--first = kHexDigits[v % 16];
    v /= 16;
  } while (v != 0);
  std::size_t size = static_cast<std::size_t>(end - first);
  if (width > sizeof digits) {
    text.assign(width - size, '0');
    text.append(first, end);
    return;
  }
  // The zeros in the same buffer: the text is then one copy.
  for (; size < width; ++size) *--first = '0';
  // A text of the same length, as an address counter's is, is written over.
  if (text.size() == size) {
    std::copy(first, end, text.begin());
  } else {
    text.assign(first, end);
  }
}

std::string hex2_text(long value) { return hex_text(sixteen_bits(value), 2); }

std::string hex3_text(long value) {
  std::string text;
  assign_hex3_text(text, value);
  return text;
}

void assign_hex3_text(std::string& text, long value) {
  const long bits = sixteen_bits(value);
  if (bits > 0xFFF) return assign_hex_text(text, bits, 3);
  // Three digits, as every address has: written straight into place.
  text.resize(3);
  text[0] = kHexDigits[bits >> 8];
  text[1] = kHexDigits[(bits >> 4) & 0xF];
  text[2] = kHexDigits[bits & 0xF];
}

std::string number_text(long value) {
  unsigned long magnitude =
      value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  char digits[1 + 3 * sizeof(unsigned long)];
  char* const end = digits + sizeof digits;
  char* first = end;
  do {
    *--first = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  *--first = value < 0 ? '-' : ' ';
  return std::string(first, end);
}

bool all_hex_digits(std::string_view text) {
  for (char c : text) {
    if (!is_hex_digit(c)) return false;
  }
  return true;
}

}  // namespace vorel2
