#include "asm/program_name.h"

#include "os/paths.h"
#include "tools/c_matlab_keywords.h"
#include "tools/hdl_keywords.h"
#include "tools/text_quoting.h"

namespace vorel2 {
namespace {

// MATLAB ignores what follows the 63rd character of a function name.
constexpr std::size_t kMatlabNameLength = 63;

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_word_char(char c) { return is_letter(c) || is_digit(c) || c == '_'; }

// The position of the first character that is not a letter, digit or
// underscore, or npos.
std::size_t odd_character(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (!is_word_char(name[i])) return i;
  }
  return std::string_view::npos;
}

// "'a-b' holds '-'", the character whole when it is a UTF-8 sequence.
std::string holds(std::string_view name, std::size_t at) {
  return quoted(name) + " holds " + quoted(name.substr(at, utf8_character_size(name.substr(at))));
}

// The name is also the base of the output file names.
std::string file_name_fault(std::string_view name) {
  if (name.empty()) return "the name is empty";
  std::size_t slash = name.find_first_of("/\\");
  if (slash != std::string_view::npos) {
    return holds(name, slash) + ": the name is the base of the output file names, not a folder";
  }
  return "";
}

// VHDL's basic identifier: a letter first, then letters, digits and single
// underscores, not ending in one. Verilog accepts these too, so the text
// names both for a run that writes both.
std::string vhdl_fault(std::string_view name) {
  if (!is_letter(name[0])) {
    return quoted(name) + " does not begin with a letter, as VHDL requires";
  }
  if (std::size_t at = odd_character(name); at != std::string_view::npos) {
    return holds(name, at) + ": VHDL and Verilog names consist of letters, digits and underscores";
  }
  if (name.find("__") != std::string_view::npos) {
    return quoted(name) + " holds two underscores in a row, which VHDL does not allow";
  }
  if (name.back() == '_') return quoted(name) + " ends in an underscore, which VHDL does not allow";
  if (is_vhdl_reserved_word(name)) {
    return quoted(name) + " is a reserved word of VHDL (which ignores letter case)";
  }
  return "";
}

// A simple identifier of Verilog; '$' is left out, as it is of the other
// languages' names.
std::string verilog_fault(std::string_view name) {
  if (!is_letter(name[0]) && name[0] != '_') {
    return quoted(name) + " does not begin with a letter or an underscore, as Verilog requires";
  }
  if (std::size_t at = odd_character(name); at != std::string_view::npos) {
    return holds(name, at) + ": Verilog names consist of letters, digits and underscores";
  }
  if (is_verilog_keyword(name)) return quoted(name) + " is a keyword of Verilog";
  return "";
}

std::string matlab_fault(std::string_view name) {
  if (!is_letter(name[0])) {
    return quoted(name) + " does not begin with a letter, as MATLAB requires";
  }
  if (std::size_t at = odd_character(name); at != std::string_view::npos) {
    return holds(name, at) + ": MATLAB function names consist of letters, digits and underscores";
  }
  if (name.size() > kMatlabNameLength) {
    return quoted(name) + " has " + std::to_string(name.size()) +
           " characters: a MATLAB function name has at most 63";
  }
  if (is_matlab_keyword(name)) return quoted(name) + " is a keyword of MATLAB";
  return "";
}

std::string c_fault(std::string_view name) {
  if (!is_letter(name[0]) && name[0] != '_') {
    return quoted(name) + " does not begin with a letter or an underscore, as C requires";
  }
  if (std::size_t at = odd_character(name); at != std::string_view::npos) {
    return holds(name, at) + ": C identifiers consist of letters, digits and underscores";
  }
  if (is_c_keyword(name)) return quoted(name) + " is a keyword of C";
  return "";
}

}  // namespace

std::string default_program_name(const std::string& source_path) {
  return os::file_stem(source_path);
}

NameFault program_name_fault(std::string_view name, const FormatSet& formats) {
  std::string reason = file_name_fault(name);
  if (!reason.empty()) return {"the output files", reason};
  bool both_hdls = formats.contains(OutputFormat::vhd) && formats.contains(OutputFormat::v);
  struct Language {
    OutputFormat format;
    const char* role;
    std::string (*fault)(std::string_view);
  };
  const Language languages[] = {
      {OutputFormat::vhd, both_hdls ? "the HDL entity and module" : "the VHDL entity", vhdl_fault},
      {OutputFormat::v, both_hdls ? "the HDL entity and module" : "the Verilog module",
       verilog_fault},
      {OutputFormat::m, "the MATLAB function", matlab_fault},
      {OutputFormat::h, "the C array", c_fault},
  };
  for (const Language& language : languages) {
    if (!formats.contains(language.format)) continue;
    reason = language.fault(name);
    if (!reason.empty()) return {language.role, reason};
  }
  return {};
}

}  // namespace vorel2
