#include "base/helpers.h"

#include <cstdint>

#include "base/text.h"

namespace vorel2 {
namespace {

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

std::string statement_text(std::string_view label, std::string_view instruction,
                           std::string_view operand1, std::string_view operand2,
                           std::string_view comment) {
  return statement_pieces(label, instruction, operand1, operand2, comment).joined();
}

void write_pass_heading(TextWriter& console, std::string_view heading) {
  console.write_line("");
  console.write_line(heading);
  console.write_line("");
}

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

bool check_address_text(TextWriter& console, std::string_view text) {
  std::string u = upper_case(text);
  if (u.size() != 3) {
    console.write_line("");
    console.write_text("ERROR - Address is not 3-digits: ");
    console.write_line(text);
    return false;
  }
  if (u[0] < '0' || u[0] > '3' || !is_hex_digit(u[1]) || !is_hex_digit(u[2])) {
    console.write_line("");
    console.write_text("ERROR - Address is not valid: ");
    console.write_line(text);
    return false;
  }
  return true;
}

bool check_constant_text(TextWriter& console, std::string_view text) {
  if (text.size() != 2) {
    console.write_line("");
    console.write_text("ERROR - Constant value '");
    console.write_text(text);
    console.write_line("' is not 2-digits.");
    return false;
  }
  if (!all_hex_digits(text)) {
    console.write_line("");
    console.write_text("ERROR - Constant value '");
    console.write_text(text);
    console.write_line("' is not valid.");
    return false;
  }
  return true;
}

bool check_name_text(TextWriter& console, std::string_view text) {
  for (char c : text) {
    if (is_name_char(c)) continue;
    console.write_line("");
    console.write_text("ERROR - Invalid label or name: ");
    console.write_line(text);
    console.write_line("        Valid characters are ");
    console.write_line("        'a' to 'z', 'A' to 'Z', '0' to '9', and underscore.");
    console.write_line("        Labels are case sensitive and must not contain spaces.");
    return false;
  }
  return true;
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
