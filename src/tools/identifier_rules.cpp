#include "tools/identifier_rules.h"

#include <algorithm>
#include <iterator>

#include "base/text.h"
#include "tools/hdl_keywords.h"
#include "tools/text_scan.h"

namespace vorel2 {
namespace {

constexpr std::string_view kCKeywords[] = {
    "auto",     "break",  "case",   "char",     "const",      "continue", "default",  "do",
    "double",   "else",   "enum",   "extern",   "float",      "for",      "goto",     "if",
    "inline",   "int",    "long",   "register", "restrict",   "return",   "short",    "signed",
    "sizeof",   "static", "struct", "switch",   "typedef",    "union",    "unsigned", "void",
    "volatile", "while",  "_Bool",  "_Complex", "_Imaginary",
};

bool listed(const std::string_view* first, const std::string_view* last, std::string_view name) {
  return std::find(first, last, name) != last;
}

bool is_keyword(std::string_view name, ImageFormat format) {
  switch (format) {
    case ImageFormat::kVhdl: return is_vhdl_reserved_word(name);
    case ImageFormat::kVerilog: return is_verilog_keyword(name);
    case ImageFormat::kCHeader: return listed(std::begin(kCKeywords), std::end(kCKeywords), name);
    default: return false;
  }
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string identifier_problem(std::string_view name, ImageFormat format) {
  if (name.empty()) return "an empty name";
  if (!is_letter(name[0])) return "it does not begin with a letter";
  for (char c : name) {
    if (!is_word_char(c)) return "it holds a character other than letters, digits and '_'";
  }
  if (name.find("__") != std::string_view::npos) return "it holds two underscores in a row";
  if (name.back() == '_') return "it ends with an underscore";
  if (is_keyword(name, format))
    return "it is a keyword of the language of ." + std::string(format_extension(format));
  return "";
}

}  // namespace vorel2
