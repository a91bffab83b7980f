// The eight outputs a run can write, chosen by --formats.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorel2 {

enum class OutputFormat { hex, dec, coe, vhd, v, m, fmt, log };

inline constexpr std::array<OutputFormat, 8> kAllOutputFormats = {
    OutputFormat::hex, OutputFormat::dec, OutputFormat::coe, OutputFormat::vhd,
    OutputFormat::v,   OutputFormat::m,   OutputFormat::fmt, OutputFormat::log};

/// The name in --formats, which is also the output file's extension.
std::string_view format_name(OutputFormat format);
std::optional<OutputFormat> format_by_name(std::string_view name);

class FormatSet {
 public:
  static FormatSet all();
  static FormatSet none() { return FormatSet(); }

  bool contains(OutputFormat format) const { return (bits_ & bit(format)) != 0; }
  void insert(OutputFormat format) { bits_ |= bit(format); }
  bool empty() const { return bits_ == 0; }
  bool operator==(const FormatSet&) const = default;

  /// The templates the selected formats are made from, by file name.
  std::vector<std::string> template_names() const;

 private:
  static unsigned bit(OutputFormat format) { return 1u << static_cast<unsigned>(format); }
  unsigned bits_ = 0;
};

/// Parses a comma-separated list such as "hex,vhd". On a fault returns
/// nothing and sets `fault` to a message for the user.
std::optional<FormatSet> parse_format_list(std::string_view list, std::string& fault);

}  // namespace vorel2
