// The outputs a run can write, chosen by --formats: the eight of the passes
// and every further image format that vorel2-image writes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorel2 {

enum class OutputFormat { hex, dec, coe, vhd, v, m, fmt, log, mif, mem, memb, ihex, bin, h };

inline constexpr std::array<OutputFormat, 14> kAllOutputFormats = {
    OutputFormat::hex,  OutputFormat::dec,  OutputFormat::coe, OutputFormat::vhd, OutputFormat::v,
    OutputFormat::m,    OutputFormat::fmt,  OutputFormat::log, OutputFormat::mif, OutputFormat::mem,
    OutputFormat::memb, OutputFormat::ihex, OutputFormat::bin, OutputFormat::h};

/// The eight that the passes write, and that a run writes by default.
inline constexpr std::array<OutputFormat, 8> kPassOutputFormats = {
    OutputFormat::hex, OutputFormat::dec, OutputFormat::coe, OutputFormat::vhd,
    OutputFormat::v,   OutputFormat::m,   OutputFormat::fmt, OutputFormat::log};

/// The name in --formats, which is also the output file's extension.
std::string_view format_name(OutputFormat format);
std::optional<OutputFormat> format_by_name(std::string_view name);

class FormatSet {
 public:
  /// The eight of the passes, the default.
  static FormatSet pass_outputs();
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

/// True for the formats beyond the passes' eight, which are written from
/// the assembled words once the passes are done.
bool written_from_the_words(OutputFormat format);

/// Parses a comma-separated list such as "hex,vhd". On a fault returns
/// nothing and sets `fault` to a message for the user.
std::optional<FormatSet> parse_format_list(std::string_view list, std::string& fault);

}  // namespace vorel2
