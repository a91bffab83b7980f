/*
 * Ties each image format to its file extension through one table, searched by extension to find a
 * format and by format to find its extension. A path is first cut to its extension, then looked up
 * like a bare one.
 */
#include "tools/image_format.h"

#include <array>
#include <utility>

#include "base/text.h"

namespace vorel2 {
namespace {

// Each format needs one row here: format_list gives the rows in this order, and a format without
// one gets an empty extension.
constexpr std::array<std::pair<std::string_view, ImageFormat>, 12> kFormats = {{
    {"hex", ImageFormat::kHex},
    {"dec", ImageFormat::kDec},
    {"coe", ImageFormat::kCoe},
    {"m", ImageFormat::kMatlab},
    {"mif", ImageFormat::kMif},
    {"mem", ImageFormat::kMem},
    {"memb", ImageFormat::kMemb},
    {"ihex", ImageFormat::kIntelHex},
    {"bin", ImageFormat::kBin},
    {"h", ImageFormat::kCHeader},
    {"v", ImageFormat::kVerilog},
    {"vhd", ImageFormat::kVhdl},
}};

}  // namespace

std::optional<ImageFormat> format_named(std::string_view extension) {
  std::string lower = lower_case(extension);
  for (const auto& [name, format] : kFormats) {
    if (name == lower) return format;
  }
  return std::nullopt;
}

std::optional<ImageFormat> format_of_path(std::string_view path) {
  std::size_t slash = path.find_last_of('/');
  std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Searching only after the last slash keeps a dot in a folder name out: "out.d/image" has no
  // format, while "a.b.hex" gives hex.
  std::size_t dot = base.find_last_of('.');
  if (dot == std::string_view::npos) return std::nullopt;
  return format_named(base.substr(dot + 1));
}

std::string_view format_extension(ImageFormat format) {
  for (const auto& [name, f] : kFormats) {
    if (f == format) return name;
  }
  return "";
}

std::string format_list() {
  std::string list;
  for (const auto& entry : kFormats) {
    if (!list.empty()) list += ", ";
    list += entry.first;
  }
  return list;
}

bool needs_template(ImageFormat format) {
  return format == ImageFormat::kVerilog || format == ImageFormat::kVhdl ||
         format == ImageFormat::kCoe;
}

bool name_is_identifier(ImageFormat format) {
  return format == ImageFormat::kVerilog || format == ImageFormat::kVhdl ||
         format == ImageFormat::kMatlab || format == ImageFormat::kCHeader;
}

}  // namespace vorel2
