/*
 * Splits event lines into fields and converts between their text and numbers. split_fields()
 * returns views into the caller's line, which must outlive them; parse_cycle() and parse_hex2()
 * turn such views into values and leave their output untouched on failure. format_event() goes the
 * other way.
 */
#include "sim/event_line.h"

namespace vorel2::sim {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

}  // namespace

std::size_t split_fields(std::string_view line, Fields& fields) {
  line = line.substr(0, line.find('#'));
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && is_blank(line[i])) ++i;
    if (i == line.size()) break;
    std::size_t start = i;
    while (i < line.size() && !is_blank(line[i])) ++i;
    // Fields past the array are counted but not stored, so a caller can still reject a line with
    // too many. Entries beyond the count keep what they held before.
    if (count < kMaxFields) fields[count] = line.substr(start, i - start);
    ++count;
  }
  return count;
}

bool parse_cycle(std::string_view text, std::uint64_t& cycle) {
  constexpr std::uint64_t kLimit = (std::uint64_t{1} << 63) - 1;
  if (text.empty()) return false;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, so that value cannot overflow: after 922337203685477580 a final 7
    // is accepted and an 8 is refused.
    if (value > (kLimit - digit) / 10) return false;
    value = value * 10 + digit;
  }
  cycle = value;
  return true;
}

bool parse_hex2(std::string_view text, std::uint8_t& value) {
  if (text.size() != 2) return false;
  const int high = hex_digit(text[0]);
  const int low = hex_digit(text[1]);
  if (high < 0 || low < 0) return false;
  value = static_cast<std::uint8_t>(high * 16 + low);
  return true;
}

std::string_view format_event(EventText& buffer, std::uint64_t cycle, std::uint8_t port,
                              std::uint8_t value) {
  // The cycle's digits go in from the right of a scratch area, then the rest follows.
  char digits[20];
  std::size_t n = 0;
  do {
    digits[n++] = static_cast<char>('0' + cycle % 10);
    cycle /= 10;
  } while (cycle != 0);
  std::size_t size = 0;
  while (n > 0) buffer[size++] = digits[--n];
  buffer[size++] = ' ';
  buffer[size++] = kHexDigits[port >> 4];
  buffer[size++] = kHexDigits[port & 15];
  buffer[size++] = ' ';
  buffer[size++] = kHexDigits[value >> 4];
  buffer[size++] = kHexDigits[value & 15];
  // The view points into the caller's buffer. The longest text has 20 + 6 = 26 characters, within
  // its 32.
  return std::string_view(buffer.data(), size);
}

}  // namespace vorel2::sim
