/*
 * Helpers for trimming, letter case and writing numbers in hex or decimal. The hex functions build
 * on one another: bare digits, then padding to a width, then 16-bit values of at least two or
 * three digits. Case changes go by the ASCII ranges, not the locale, so other bytes stay as they
 * are.
 */
#include "driver/text.h"

namespace vorel2 {
namespace {

bool is_blank_or_tab(char c) { return c == ' ' || c == '\t'; }

// The value as an unsigned 16-bit number.
long sixteen_bits(long value) {
  // Negative values wrap to two's complement: -1 becomes FFFF.
  return static_cast<long>(static_cast<unsigned long>(value) & 0xFFFFUL);
}

}  // namespace

std::string trim_blanks(std::string_view text) { return std::string(trim_blanks_view(text)); }

// The view points into the caller's text and must not outlive it.
std::string_view trim_blanks_view(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && is_blank_or_tab(text[first])) ++first;
  while (last > first && is_blank_or_tab(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::string upper_case(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

std::string lower_case(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

std::string hex_text(long value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  unsigned long v = static_cast<unsigned long>(value);
  std::string reversed;
  // Digits come out lowest first, hence the reversal below; testing at the end gives "0" for zero.
  do {
    reversed.push_back(kDigits[v % 16]);
    v /= 16;
  } while (v != 0);
  return std::string(reversed.rbegin(), reversed.rend());
}

std::string hex_text(long value, std::size_t width) {
  std::string digits = hex_text(value);
  // The width is a minimum: 1FF at width 2 keeps its three digits.
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

std::string hex2_text(long value) { return hex_text(sixteen_bits(value), 2); }

std::string hex3_text(long value) { return hex_text(sixteen_bits(value), 3); }

std::string number_text(long value) {
  // Subtracting as unsigned also covers the most negative long, whose magnitude a long cannot
  // hold.
  unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value)
                                      : static_cast<unsigned long>(value);
  std::string text(1, value < 0 ? '-' : ' ');
  return text.append(std::to_string(magnitude));
}

bool all_hex_digits(std::string_view text) {
  // Empty text passes.
  for (char c : text) {
    if (!is_hex_digit(c)) return false;
  }
  return true;
}

}  // namespace vorel2
