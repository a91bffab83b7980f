// Conversions between hex digits, bit texts and values, as the passes, the
// encoder and the writers take them.
#pragma once

#include <string>
#include <string_view>

namespace vorel2 {

/// Four bits per upper-case hex digit; a three-digit input gives its last 10
/// bits. Throws kIllegalFunctionCall for any other character.
std::string hex_to_bits(std::string_view hex);
/// The value of a bit text as at least five upper-case hex digits.
std::string bits_to_hex5(std::string_view bits);

/// Base-16 value in wrapping 16-bit arithmetic; a non-digit counts as -1.
int hex_value(std::string_view text);
/// The value of the first five hex digits.
long hex5_value(std::string_view text);

}  // namespace vorel2
