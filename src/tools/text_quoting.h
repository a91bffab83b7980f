// The one way the programs quote a piece of their input in a message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorel2 {

/// The bytes of the UTF-8 character at the start of `text`: 2 to 4 for a
/// well-formed sequence, else 1.
std::size_t utf8_character_size(std::string_view text);

/// A piece of input fit for a message: at most 40 characters, UTF-8
/// characters as they are, and every other byte that is no printable ASCII
/// character written as \xNN.
std::string shown(std::string_view text);

/// shown(text) between single quotes.
std::string quoted(std::string_view text);

}  // namespace vorel2
