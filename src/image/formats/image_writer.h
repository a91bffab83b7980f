// Writing a program image in any format.
#pragma once

#include <string>

#include "base/text_file.h"
#include "isa/program_memory.h"
#include "tools/image_format.h"

namespace vorel2 {

/// Writes `memory` as `format`. `name` fills {name} and names the module,
/// function or array; `template_folder` holds the ROM_form template of the
/// formats that need one.
void write_image(const ProgramMemory& memory, ImageFormat format, const std::string& name,
                 const std::string& template_folder, TextWriter& out);

/// The template file that `format` is filled into ("ROM_form.v"), or empty.
std::string template_name(ImageFormat format);
/// The template of `format` in `template_folder`; empty for a format of none.
std::string template_path(const std::string& template_folder, ImageFormat format);

}  // namespace vorel2
