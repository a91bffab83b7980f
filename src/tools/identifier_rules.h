// Names that a written image carries as an identifier: the module or entity
// of .v and .vhd, the function of .m, the array of .h.
#pragma once

#include <string>
#include <string_view>

#include "tools/image_format.h"

namespace vorel2 {

/// Why `name` cannot be the identifier of `format`, or empty when it can:
/// a letter first, then letters, digits and single underscores, no
/// underscore last, and no keyword of the format's language.
std::string identifier_problem(std::string_view name, ImageFormat format);

}  // namespace vorel2
