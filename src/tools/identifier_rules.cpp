/*
 * Checks a name against one set of spelling rules shared by the formats, then against the keywords
 * of the chosen format's language, and returns the first rule broken as message text.
 */
#include "tools/identifier_rules.h"

#include "base/text.h"
#include "tools/c_matlab_keywords.h"
#include "tools/hdl_keywords.h"
#include "tools/text_scan.h"

namespace vorel2 {
namespace {

bool is_keyword(std::string_view name, ImageFormat format) {
  switch (format) {
    case ImageFormat::kVhdl: return is_vhdl_reserved_word(name);
    case ImageFormat::kVerilog: return is_verilog_keyword(name);
    case ImageFormat::kMatlab: return is_matlab_keyword(name);
    case ImageFormat::kCHeader: return is_c_keyword(name);
    // Formats with no keyword list here refuse no word, though the spelling rules still apply to
    // them.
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
  // The empty name has already returned, so back() has a character to read.
  if (name.back() == '_') return "it ends with an underscore";
  if (is_keyword(name, format))
    return "it is a keyword of the language of ." + std::string(format_extension(format));
  return "";
}

}  // namespace vorel2
