// Reading a program image from a file of any format. The image tools and
// the simulator read programs through this one entry.
#pragma once

#include <optional>
#include <string>

#include "isa/program_memory.h"
#include "tools/image_format.h"

namespace vorel2 {

/// An image, or the message that says why there is none:
/// "FILE:LINE: what is wrong" ("FILE: what" for a fault of the whole file).
struct ImageRead {
  std::optional<ProgramMemory> memory;
  std::string error;
};

/// Reads `path` as `format`. Words a format with addresses does not give
/// are 00000.
ImageRead read_image(const std::string& path, ImageFormat format);

/// The same, throwing the FatalError of image_error.h instead.
ProgramMemory read_image_or_fail(const std::string& path, ImageFormat format);

}  // namespace vorel2
