// The lines every program prints alike: the usage error, the version, and
// a message about a line of a file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "os/fatal_code.h"

namespace vorel2 {

/// "PROGRAM: MESSAGE" and "Try 'PROGRAM --help' for more information.",
/// each with its line end.
std::string usage_error_text(std::string_view program, std::string_view message);

/// "PROGRAM 1.20", the version that CMake sets, without a line end.
std::string version_line(std::string_view program);

/// "FILE:LINE: what", or "FILE: what" for line 0 (a fault of the whole file).
std::string file_message(std::string_view file, std::size_t line, std::string_view what);

/// "PROGRAM: FILE:LINE: what", the same after the program's name.
std::string file_message(std::string_view program, std::string_view file, std::size_t line,
                         std::string_view what);

/// The text of a fatal condition of the file layer, by its code, for
/// "PROGRAM: FILE: text".
std::string os_error_text(FatalCode code);

}  // namespace vorel2
