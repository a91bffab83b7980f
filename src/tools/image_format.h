// The formats of a program image, named by their file extensions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorel2 {

enum class ImageFormat {
  kHex,
  kDec,
  kCoe,
  kMatlab,
  kMif,
  kMem,
  kMemb,
  kIntelHex,
  kBin,
  kCHeader,
  kVerilog,
  kVhdl
};

/// The format named by an extension without its dot ("hex", "mif", ...),
/// compared without regard to letter case; nothing for any other text.
std::optional<ImageFormat> format_named(std::string_view extension);
/// The format of a file name's extension, or nothing.
std::optional<ImageFormat> format_of_path(std::string_view path);
/// The extension without its dot.
std::string_view format_extension(ImageFormat format);
/// The extensions of every format, for messages: "hex, dec, ...".
std::string format_list();

/// .v, .vhd and .coe are filled into a template.
bool needs_template(ImageFormat format);
/// .v, .vhd, .m and .h carry the name as an identifier.
bool name_is_identifier(ImageFormat format);

}  // namespace vorel2
