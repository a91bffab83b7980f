#include "asm/program_name.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "tools/hdl_keywords.h"
#include "tools/text_quoting.h"

namespace vorel2 {
namespace {

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The characters: a letter first, then letters, digits and single
// underscores, not ending in one (VHDL's basic identifier, which Verilog
// accepts too).
std::string spelling_fault(std::string_view name) {
  if (name.empty()) return "the name is empty";
  if (!is_letter(name[0])) {
    return quoted(name) + " does not begin with a letter, as VHDL requires";
  }
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (is_letter(c) || is_digit(c)) continue;
    if (c != '_') {
      return quoted(name) + " holds " +
             quoted(name.substr(i, utf8_character_size(name.substr(i)))) +
             ": VHDL and Verilog names consist of letters, digits and underscores";
    }
    if (i + 1 < name.size() && name[i + 1] == '_') {
      return quoted(name) + " holds two underscores in a row, which VHDL does not allow";
    }
    if (i + 1 == name.size())
      return quoted(name) + " ends in an underscore, which VHDL does not allow";
  }
  return "";
}

}  // namespace

std::string default_program_name(const std::string& source_path) {
  return std::filesystem::path(source_path).stem().string();
}

std::string hdl_name_fault(std::string_view name) {
  std::string fault = spelling_fault(name);
  if (!fault.empty()) return fault;
  if (is_vhdl_reserved_word(name)) {
    return quoted(name) + " is a reserved word of VHDL (which ignores letter case)";
  }
  if (is_verilog_keyword(name)) return quoted(name) + " is a keyword of Verilog";
  return "";
}

}  // namespace vorel2
