// Writing an output so that a failure leaves nothing behind: the text goes
// to a new file beside the output (os::create_whole_file), which replaces
// the output only once it is complete; never over a file the run reads.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/text_file.h"

namespace vorel2 {

/// Refuses `path` when it is one of `inputs`, then calls `write` with a
/// writer of the output written whole, and puts it in place. On any failure
/// `path` is unchanged, nothing of the run's stays beside it, and the
/// FatalError is thrown on, naming `path`.
void write_output_file(const std::string& path, const std::vector<std::string>& inputs,
                       const std::function<void(TextWriter&)>& write);

}  // namespace vorel2
