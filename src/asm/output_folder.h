// The output folder of a vorel2-asm run (and DIR/NAME.work/ of
// --keep-intermediate), made when missing.
#pragma once

#include <string>

namespace vorel2 {

/// Makes `folder` and its parents when missing. Returns an empty text, or
/// what went wrong.
std::string ensure_folder(const std::string& folder);

}  // namespace vorel2
