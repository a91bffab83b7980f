// Collects the words of an image as a reader finds them and refuses what no
// program memory can hold: a value above 3FFFF, an address beyond 3FF, two
// values for one address, and, for the formats that list every word in
// order, a count other than 1024.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "isa/program_memory.h"

namespace vorel2 {

class ImageBuilder {
 public:
  static constexpr std::uint64_t kLargestWord = 0x3FFFF;
  static constexpr std::uint64_t kLastAddress = ProgramMemory::kWords - 1;

  explicit ImageBuilder(std::string path) : path_(std::move(path)) {}

  /// Stores `value` at `address`; `line` (0 when none) places the message.
  void store(long line, std::uint64_t address, std::uint64_t value);
  /// Stores `value` at the next address of a format that lists words in
  /// order (after the last one stored by append()).
  void append(long line, std::uint64_t value) { store(line, next_, value); }
  /// Refuses an address beyond 3FF before any word is stored there.
  void check_address(long line, std::uint64_t address) const;
  /// The radix (2, 8, 10 or 16) in which the file writes its words, so that
  /// a value too large is told in the file's own digits; 16 until set.
  void set_value_radix(int radix) { value_radix_ = radix; }

  /// The image; words no entry gave are 00000.
  const ProgramMemory& memory() const { return memory_; }
  /// The image of an ordered format: refuses fewer than 1024 words.
  const ProgramMemory& complete_memory(long line) const;
  std::size_t words_given() const { return given_count_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  ProgramMemory memory_;
  std::array<long, ProgramMemory::kWords> given_line_{};  // 0: not given
  std::array<bool, ProgramMemory::kWords> given_{};
  std::size_t given_count_ = 0;
  std::uint64_t next_ = 0;
  int value_radix_ = 16;
};

}  // namespace vorel2
