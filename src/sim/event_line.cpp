/*
 * Splits a line into fields, parses cycles and hex bytes, and formats events in the same form. The
 * parsers set their output only on success. Both formatting functions build on cycle_digits and
 * put_port_and_value: one fills the caller's buffer, the other the writer's own, falling back to
 * the first when the writer has no room.
 */
#include "sim/event_line.h"

#include "base/text.h"

namespace vorel2::sim {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

// The fields are views into the text of `line`, so they last only as long as it does. Entries of
// `fields` past the count keep their old contents; check the count before reading them.
std::size_t split_fields(std::string_view line, Fields& fields) {
  line = line.substr(0, line.find('#'));
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && is_blank(line[i])) ++i;
    // Blanks at the end of the line must not count as one more, empty field.
    if (i == line.size()) break;
    std::size_t start = i;
    while (i < line.size() && !is_blank(line[i])) ++i;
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
    // Tests before multiplying, so the value can neither pass kLimit nor wrap. After
    // 922337203685477580 a digit 7 gives exactly 2^63 - 1 and is taken, while an 8 is refused.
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

namespace {

// The decimal digits of `cycle`, most significant first, at the end of
// `digits`; returns where they start.
std::size_t cycle_digits(std::uint64_t cycle, char (&digits)[20]) {
  std::size_t start = sizeof digits;
  // The body runs at least once, so cycle 0 gives "0". Twenty digits hold the largest 64-bit
  // value.
  do {
    digits[--start] = static_cast<char>('0' + cycle % 10);
    cycle /= 10;
  } while (cycle != 0);
  return start;
}

// " PP VV" after the cycle.
char* put_port_and_value(char* at, std::uint8_t port, std::uint8_t value) {
  at[0] = ' ';
  at[1] = kHexDigits[port >> 4];
  at[2] = kHexDigits[port & 15];
  at[3] = ' ';
  at[4] = kHexDigits[value >> 4];
  at[5] = kHexDigits[value & 15];
  return at + 6;
}

}  // namespace

std::string_view format_event(EventText& buffer, std::uint64_t cycle, std::uint8_t port,
                              std::uint8_t value) {
  // At most 20 digits and 6 further characters, 26 in all, so the 32 of EventText suffice.
  char digits[20];
  const std::size_t start = cycle_digits(cycle, digits);
  char* at = buffer.data();
  for (std::size_t i = start; i < sizeof digits; ++i) *at++ = digits[i];
  const auto size = static_cast<std::size_t>(put_port_and_value(at, port, value) - buffer.data());
  return std::string_view(buffer.data(), size);
}

void write_event_line(TextWriter& out, std::uint64_t cycle, std::uint8_t port, std::uint8_t value) {
  char digits[20];
  const std::size_t start = cycle_digits(cycle, digits);
  const std::string_view line_end = out.line_end();
  // Exactly the characters written below: cycle 1234 leaves `start` at 16, which makes 4 digits, 6
  // for port and value, and the line end.
  const std::size_t size = sizeof digits - start + 6 + line_end.size();
  char* at = out.room(size);
  if (at == nullptr) {  // only a writer with no buffer to speak of
    EventText text;
    out.write_line(format_event(text, cycle, port, value));
    return;
  }
  for (std::size_t i = start; i < sizeof digits; ++i) *at++ = digits[i];
  at = put_port_and_value(at, port, value);
  for (char c : line_end) *at++ = c;
}

}  // namespace vorel2::sim
