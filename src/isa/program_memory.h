// ProgramMemory: the 1024 words of the core's program memory, as pass 6
// fills it and the writers of passes 7 to 11 read it. Each word is kept as
// the five upper-case hex digits the listings and dumps show.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/text.h"

namespace vorel2 {

class ProgramMemory {
 public:
  /// Words of the program memory, addresses 000 to 3FF.
  static constexpr std::size_t kWords = 1024;
  /// The hex digits of a word's text.
  static constexpr std::size_t kDigits = 5;
  /// The rows of the coefficient and MATLAB-syntax files, 16 words each.
  static constexpr std::size_t kRows = 64;
  static constexpr std::size_t kRowWords = 16;
  /// Entries that can be stored: one past the last word, which pass 6 may
  /// fill and no writer reads.
  static constexpr std::size_t kEntries = kWords + 1;

  /// Every word 00000.
  ProgramMemory() {
    for (auto& entry : entries_) entry.fill('0');
  }

  /// Five upper-case hex digits.
  std::string_view text(std::size_t address) const {
    return std::string_view(entries_[address].data(), kDigits);
  }
  /// The word's value, 0 to 3FFFF.
  std::uint32_t word(std::size_t address) const {
    std::uint32_t value = 0;
    for (char c : entries_[address])
      value = value * 16 + static_cast<std::uint32_t>(digit_value(c));
    return value;
  }
  /// The value of the word's first digit: its bits from 16 up.
  std::uint32_t top_digit(std::size_t address) const {
    return static_cast<std::uint32_t>(digit_value(entries_[address][0]));
  }
  /// Stores five upper-case hex digits (the caller's code text).
  void store_text(std::size_t address, std::string_view five_digits) {
    for (std::size_t i = 0; i < kDigits; ++i) entries_[address][i] = five_digits[i];
  }
  /// Stores a value of 18 bits as its five digits.
  void store_word(std::size_t address, std::uint32_t word) {
    put_hex_digits(entries_[address].data(), kDigits, word);
  }

 private:
  static int digit_value(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }
  std::array<std::array<char, kDigits>, kEntries> entries_;
};

}  // namespace vorel2
