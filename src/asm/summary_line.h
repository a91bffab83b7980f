// The one line per source that vorel2-asm prints on success.
#pragma once

#include <string>

#include "asm/assembly.h"

namespace vorel2 {

/// "pwm.dvl: 345 of 1024 words, last address 2A1"; for a program without an
/// instruction "empty.dvl: 0 of 1024 words, no instruction".
std::string summary_line(const std::string& source, const AssembleResult& result);

}  // namespace vorel2
