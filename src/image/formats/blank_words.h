// Cutting a line into the words between blanks.
#pragma once

#include <string_view>
#include <vector>

namespace vorel2 {

/// The runs of characters between blanks, TABs and the other white space.
std::vector<std::string_view> blank_separated(std::string_view line);

}  // namespace vorel2
