// The one way a vorel2-image run fails: a FatalError whose report is the
// message after "vorel2-image: ". Bad input carries the code of a condition
// reported by a text of its own (exit status 1), a bad command line that of
// an argument out of range (exit status 2). Readers throw it at the first
// fault of a file; the tool catches it once at the top, and read_image hands
// it back as a value.
#pragma once

#include <string>
#include <string_view>

#include "base/text_file.h"
#include "tools/program_messages.h"
#include "tools/text_quoting.h"

namespace vorel2 {

inline constexpr FatalCode kBadInputCode = FatalCode::kInternalError;
inline constexpr FatalCode kUsageCode = FatalCode::kIllegalFunctionCall;
/// Exit statuses, as GNU tools have them.
inline constexpr int kBadInputStatus = 1;
inline constexpr int kUsageStatus = 2;

/// Throws FatalError{kBadInputCode, file_message(...)}.
[[noreturn]] void fail_input(std::string_view file, long line, std::string_view what);

/// The text of a fatal condition of the file layer, for "vorel2-image:
/// FILE: text": the system's own words where the OS layer gave them,
/// otherwise words by its code.
std::string os_error_text(const FatalError& error);

/// Throws a refusal of the OS layer about `file` as
/// FatalError{kBadInputCode, "FILE: reason"}. A closed output or a signal
/// is thrown on as it is, for the top of the program to end the run by.
[[noreturn]] void fail_on(std::string_view file, const FatalError& error);

}  // namespace vorel2
