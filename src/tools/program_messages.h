// The lines every program prints alike: the usage error, the version, and
// a message about a line of a file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorel2 {

/// "PROGRAM: MESSAGE" and "Try 'PROGRAM --help' for more information.",
/// each with its line end.
std::string usage_error_text(std::string_view program, std::string_view message);

/// "PROGRAM 1.20", the version that CMake sets, without a line end.
std::string version_line(std::string_view program);

}  // namespace vorel2
