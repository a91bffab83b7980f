// What vorel2-asm --help prints.
#pragma once

#include <string_view>

namespace vorel2 {

std::string_view asm_help_text();

}  // namespace vorel2
