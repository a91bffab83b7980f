// The decimal text of a word of program memory as the dumps and the
// MATLAB-syntax file show it, made in a buffer of the writer's: a blank
// where a sign would stand, then the digits (a word is never negative).
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>

namespace vorel2 {

/// Room a word's number takes: the blank and up to six digits (3FFFF is
/// 262143).
constexpr std::size_t kWordNumberChars = 7;

/// Room a line end takes: LF on the console, CR LF in a file.
constexpr std::size_t kLineEndChars = 2;

/// Writes the number of `word` at `at`, which has kWordNumberChars of room;
/// returns the end of what was written.
inline char* put_word_number(char* at, std::uint32_t word) {
  *at++ = ' ';
  return std::to_chars(at, at + kWordNumberChars - 1, word).ptr;
}

}  // namespace vorel2
