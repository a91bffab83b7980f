// Writing an output so that a failure leaves nothing behind: the output is
// written whole (TextWriter::open_whole), and replaces the file of its name
// only once it is complete.
#pragma once

#include <functional>
#include <string>

#include "base/text_file.h"

namespace vorel2 {

/// Calls `write` with a writer of `path` written whole. On any failure
/// `path` is unchanged, and the FatalError is thrown on.
void write_output_file(const std::string& path, const std::function<void(TextWriter&)>& write);

}  // namespace vorel2
