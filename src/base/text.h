// Text conventions shared by every pass: trimming, case changes and the
// fixed-width hexadecimal and number texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vorel2 {

/// The sixteen digits of hexadecimal texts, upper case, by value.
inline constexpr char kHexDigits[] = "0123456789ABCDEF";

/// Writes the `count` lowest hex digits of `value` at `at`, most significant
/// first, upper case.
constexpr void put_hex_digits(char* at, std::size_t count, std::uint64_t value) {
  for (std::size_t i = count; i-- > 0; value >>= 4) at[i] = kHexDigits[value & 15];
}

constexpr bool is_blank_or_tab(char c) { return c == ' ' || c == '\t'; }

/// The text without its leading and trailing blanks and TABs.
std::string trim_blanks(std::string_view text);
/// The same as a view into `text`; inline, as every statement's fields are
/// trimmed.
constexpr std::string_view trim_blanks_view(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && is_blank_or_tab(text[first])) ++first;
  while (last > first && is_blank_or_tab(text[last - 1])) --last;
  return text.substr(first, last - first);
}
/// A letter a to z becomes A to Z; nothing else changes.
constexpr char upper_case_char(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
/// A letter A to Z becomes a to z; nothing else changes.
constexpr char lower_case_char(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
/// Letters a to z become A to Z; nothing else changes.
std::string upper_case(std::string_view text);
/// The same change made to `text` itself.
void make_upper_case(std::string& text);
/// Letters A to Z become a to z; nothing else changes.
std::string lower_case(std::string_view text);
/// Upper-case hexadecimal digits of a non-negative value, no leading zeros.
std::string hex_text(long value);
/// The same, extended on the left with "0" to at least `width` digits.
std::string hex_text(long value, std::size_t width);
/// hex_text(value, width) written over `text`, in its own storage.
void assign_hex_text(std::string& text, long value, std::size_t width);
/// The value as an unsigned 16-bit number, at least two hex digits.
std::string hex2_text(long value);
/// The value as an unsigned 16-bit number, at least three hex digits.
std::string hex3_text(long value);
/// hex3_text(value) written over `text`, in its own storage.
void assign_hex3_text(std::string& text, long value);
/// Sign position (blank or "-") and decimal digits, no trailing blank.
std::string number_text(long value);
/// True for one of "0123456789ABCDEF" (upper case only).
/// Copies the `n` bytes at `from` (sizeof(Word) to 2 * sizeof(Word) of
/// them) as two overlapping moves of a Word each.
template <typename Word>
inline void copy_overlapping(char* out, const char* from, std::size_t n) {
  Word head, tail;
  std::memcpy(&head, from, sizeof head);
  std::memcpy(&tail, from + n - sizeof tail, sizeof tail);
  std::memcpy(out, &head, sizeof head);
  std::memcpy(out + n - sizeof tail, &tail, sizeof tail);
}

/// Copies `text` to `out` (room for text.size() bytes) and returns the end:
/// for the pieces of a listing line or a display text (a mnemonic, an
/// operand, a separator), nearly always 16 bytes or fewer, which two
/// overlapping moves of a fixed size copy with no call.
inline char* copy_short(char* out, std::string_view text) {
  const std::size_t n = text.size();
  const char* from = text.data();
  if (n > 16) {
    std::memcpy(out, from, n);
  } else if (n >= 8) {
    copy_overlapping<std::uint64_t>(out, from, n);
  } else if (n >= 4) {
    copy_overlapping<std::uint32_t>(out, from, n);
  } else if (n > 0) {
    // One to three bytes: the first, the middle and the last.
    const char first = from[0], middle = from[n / 2], last = from[n - 1];
    out[0] = first;
    out[n / 2] = middle;
    out[n - 1] = last;
  }
  return out + n;
}

inline bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }
/// True when every character is an upper-case hexadecimal digit.
bool all_hex_digits(std::string_view text);

}  // namespace vorel2
