// The line form that the output, the expected output and the stimulus share:
// a decimal cycle, then fields of two hex digits, separated by blanks or
// TABs, with "#" starting a comment.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/text_file.h"

namespace vorel2::sim {

/// The fields of a line, its comment removed. At most `kMaxFields` are kept;
/// the count says how many the line has, so a long line still counts as one.
inline constexpr std::size_t kMaxFields = 8;
using Fields = std::array<std::string_view, kMaxFields>;
std::size_t split_fields(std::string_view line, Fields& fields);

/// Decimal digits only, at most 2^63 - 1 (cycles of a run fit with room).
bool parse_cycle(std::string_view text, std::uint64_t& cycle);
/// Exactly two hex digits, in either case.
bool parse_hex2(std::string_view text, std::uint8_t& value);

/// "CYCLE PORT VALUE", the port and value in upper-case hex. Writes into
/// `buffer` and returns the text there, so that no event allocates.
using EventText = std::array<char, 32>;
std::string_view format_event(EventText& buffer, std::uint64_t cycle, std::uint8_t port,
                              std::uint8_t value);
/// The same line and its line end, made in place in `out`'s buffer: an
/// output event of a run costs no copy and no call into the C library.
void write_event_line(TextWriter& out, std::uint64_t cycle, std::uint8_t port, std::uint8_t value);

}  // namespace vorel2::sim
