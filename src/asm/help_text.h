// What vorel2-asm --help and --version print.
#pragma once

#include <string>
#include <string_view>

namespace vorel2 {

std::string_view asm_help_text();
std::string asm_version_line();

}  // namespace vorel2
