// The one way a vorel2-image run fails: a FatalError whose code is the exit
// status (1 bad input, 2 usage) and whose report is the message after
// "vorel2-image: ". Readers throw it at the first fault of a file; the tool
// catches it once at the top, and read_image hands it back as a value.
#pragma once

#include <string>
#include <string_view>

#include "driver/platform.h"

namespace vorel2 {

inline constexpr int kBadInput = 1;
inline constexpr int kUsageError = 2;

/// "FILE:LINE: what", or "FILE: what" for line 0 (a fault of the whole file).
std::string file_message(std::string_view file, long line, std::string_view what);

/// Throws FatalError{kBadInput, file_message(...)}.
[[noreturn]] void fail_input(std::string_view file, long line, std::string_view what);

/// A piece of input fit for a message: at most 40 characters, with every
/// byte that is no printable ASCII character written as \xNN.
std::string shown(std::string_view text);

/// The text of a fatal condition of the file layer, by its code, for
/// "vorel2-image: FILE: text".
std::string os_error_text(int code);

}  // namespace vorel2
