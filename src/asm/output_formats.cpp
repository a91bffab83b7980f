/*
 * Maps output formats to their names and back, and reads a comma-separated list of names into a
 * FormatSet. format_name holds the names for both directions: format_by_name compares against it,
 * and parse_format_list looks up each item that way. kPassOutputFormats decides which formats
 * written_from_the_words turns down.
 */
#include "asm/output_formats.h"

namespace vorel2 {

std::string_view format_name(OutputFormat format) {
  switch (format) {
    case OutputFormat::hex: return "hex";
    case OutputFormat::dec: return "dec";
    case OutputFormat::coe: return "coe";
    case OutputFormat::vhd: return "vhd";
    case OutputFormat::v: return "v";
    case OutputFormat::m: return "m";
    case OutputFormat::fmt: return "fmt";
    case OutputFormat::log: return "log";
    case OutputFormat::mif: return "mif";
    case OutputFormat::mem: return "mem";
    case OutputFormat::memb: return "memb";
    case OutputFormat::ihex: return "ihex";
    case OutputFormat::bin: return "bin";
    case OutputFormat::h: return "h";
  }
  // Reached for a value that no case names; as the switch has no default, a compiler can warn
  // about an enumerator left out.
  return "";
}

std::optional<OutputFormat> format_by_name(std::string_view name) {
  for (OutputFormat format : kAllOutputFormats) {
    if (format_name(format) == name) return format;
  }
  return std::nullopt;
}

FormatSet FormatSet::pass_outputs() {
  FormatSet set;
  for (OutputFormat format : kPassOutputFormats) set.insert(format);
  return set;
}

bool written_from_the_words(OutputFormat format) {
  for (OutputFormat pass_format : kPassOutputFormats) {
    if (format == pass_format) return false;
  }
  return true;
}

std::vector<std::string> FormatSet::template_names() const {
  std::vector<std::string> names;
  if (contains(OutputFormat::coe)) names.push_back("ROM_form.coe");
  if (contains(OutputFormat::vhd)) names.push_back("ROM_form.vhd");
  if (contains(OutputFormat::v)) names.push_back("ROM_form.v");
  return names;
}

std::optional<FormatSet> parse_format_list(std::string_view list, std::string& fault) {
  FormatSet set;
  std::size_t start = 0;
  for (;;) {
    // Without a further comma the item is the rest of the list. "hex,,v", a trailing comma as in
    // "hex," and an empty list each give an empty item, which is refused.
    std::size_t comma = list.find(',', start);
    std::string_view item =
        list.substr(start, comma == std::string_view::npos ? comma : comma - start);
    std::optional<OutputFormat> format = format_by_name(item);
    if (!format) {
      fault = item.empty() ? "empty format name in '" + std::string(list) + "'"
                           : "unknown format '" + std::string(item) + "'";
      // These names are typed out, so a new format must be added here too.
      fault += " (choose from hex,dec,coe,vhd,v,m,fmt,log,mif,mem,memb,ihex,bin,h)";
      return std::nullopt;
    }
    set.insert(*format);
    if (comma == std::string_view::npos) return set;
    start = comma + 1;
  }
}

}  // namespace vorel2
