// Writing an output so that a failure leaves nothing behind: the text goes
// to a temporary file beside the output, which replaces the output only
// once it is complete.
#pragma once

#include <functional>
#include <string>

#include "base/text_file.h"

namespace vorel2 {

/// Calls `write` with a writer of a temporary file in the folder of `path`,
/// then renames it to `path`. On any failure the temporary file is removed,
/// `path` is unchanged, and the FatalError is thrown on.
void write_output_file(const std::string& path, const std::function<void(TextWriter&)>& write);

}  // namespace vorel2
