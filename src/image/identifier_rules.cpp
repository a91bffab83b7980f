/*
 * Decides whether a name can be used as an identifier in the output of a given format.
 * identifier_problem tests the form of the name first and its meaning last, and returns the text
 * of the first rule broken, or an empty string when there is none. is_keyword chooses the word
 * list by format; a format without a list still gets all the tests of form.
 */
#include "image/identifier_rules.h"

#include <algorithm>
#include <iterator>

#include "driver/text.h"
#include "image/number_text.h"

namespace vorel2 {
namespace {

// Entries must be in lower case, because is_keyword puts the name in lower case before it searches
// here.
constexpr std::string_view kVhdlKeywords[] = {
    "abs", "access", "after", "alias", "all", "and", "architecture", "array", "assert", "assume",
    "attribute", "begin", "block", "body", "buffer", "bus", "case", "component", "configuration",
    "constant", "context", "cover", "default", "disconnect", "downto", "else", "elsif", "end",
    "entity", "exit", "fairness", "file", "for", "force", "function", "generate", "generic",
    "group", "guarded", "if", "impure", "in", "inertial", "inout", "is", "label", "library",
    "linkage", "literal", "loop", "map", "mod", "nand", "new", "next", "nor", "not", "null", "of",
    "on", "open", "or", "others", "out", "package", "parameter", "port", "postponed", "procedure",
    "process", "property", "protected", "pure", "range", "record", "register", "reject", "release",
    "rem", "report", "restrict", "return", "rol", "ror", "select", "sequence", "severity", "signal",
    "shared", "sla", "sll", "sra", "srl", "strong", "subtype", "then", "to", "transport", "type",
    "unaffected", "units", "until", "use", "variable", "vmode", "vprop", "vunit", "wait", "when",
    "while", "with", "xnor", "xor",
};

// Searched with the name as written, since Verilog tells upper from lower case: "module" is
// refused and "Module" is not.
constexpr std::string_view kVerilogKeywords[] = {
    "always", "and", "assign", "automatic", "begin", "buf", "bufif0", "bufif1", "case", "casex",
    "casez", "cell", "cmos", "config", "deassign", "default", "defparam", "design", "disable",
    "edge", "else", "end", "endcase", "endconfig", "endfunction", "endgenerate", "endmodule",
    "endprimitive", "endspecify", "endtable", "endtask", "event", "for", "force", "forever", "fork",
    "function", "generate", "genvar", "highz0", "highz1", "if", "ifnone", "incdir", "include",
    "initial", "inout", "input", "instance", "integer", "join", "large", "liblist", "library",
    "localparam", "macromodule", "medium", "module", "nand", "negedge", "nmos", "nor",
    "noshowcancelled", "not", "notif0", "notif1", "or", "output", "parameter", "pmos", "posedge",
    "primitive", "pull0", "pull1", "pulldown", "pullup", "pulsestyle_onevent",
    "pulsestyle_ondetect", "rcmos", "real", "realtime", "reg", "release", "repeat", "rnmos",
    "rpmos", "rtran", "rtranif0", "rtranif1", "scalared", "showcancelled", "signed", "small",
    "specify", "specparam", "strong0", "strong1", "supply0", "supply1", "table", "task", "time",
    "tran", "tranif0", "tranif1", "tri", "tri0", "tri1", "triand", "trior", "trireg", "unsigned",
    "use", "uwire", "vectored", "wait", "wand", "weak0", "weak1", "while", "wire", "wor", "xnor",
    "xor",
};

// The entries that begin with '_' are never reached through identifier_problem, which has by then
// refused a name without a leading letter.
constexpr std::string_view kCKeywords[] = {
    "auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else", "enum",
    "extern", "float", "for", "goto", "if", "inline", "int", "long", "register", "restrict",
    "return", "short", "signed", "sizeof", "static", "struct", "switch", "typedef", "union",
    "unsigned", "void", "volatile", "while", "_Bool", "_Complex", "_Imaginary",
};

// A linear search, so the tables need no order. They are not strictly sorted ("signal" stands
// before "shared"), and a binary search could miss entries.
bool listed(const std::string_view* first, const std::string_view* last, std::string_view name) {
  return std::find(first, last, name) != last;
}

bool is_keyword(std::string_view name, ImageFormat format) {
  switch (format) {
    case ImageFormat::kVhdl: {
      // Kept in a local variable because listed() takes a view, which needs the string to stay
      // alive during the search.
      std::string lower = lower_case(name);  // VHDL ignores letter case
      return listed(std::begin(kVhdlKeywords), std::end(kVhdlKeywords), lower);
    }
    case ImageFormat::kVerilog:
      return listed(std::begin(kVerilogKeywords), std::end(kVerilogKeywords), name);
    case ImageFormat::kCHeader: return listed(std::begin(kCKeywords), std::end(kCKeywords), name);
    default: return false;
  }
}

// Compares ASCII ranges, so the answer does not depend on the locale. Digits and '_' are no
// letters here, which is why "_a" and "1a" fail as names.
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string identifier_problem(std::string_view name, ImageFormat format) {
  // Has to come first: name[0] and name.back() below need at least one character.
  if (name.empty()) return "an empty name";
  if (!is_letter(name[0])) return "it does not begin with a letter";
  for (char c : name) {
    if (!is_word_char(c)) return "it holds a character other than letters, digits and '_'";
  }
  // This rule and the next hold for every format, not just for VHDL, whose basic identifiers
  // forbid both forms. "a__b" and "a_" are refused for a C header too.
  if (name.find("__") != std::string_view::npos) return "it holds two underscores in a row";
  if (name.back() == '_') return "it ends with an underscore";
  // The one test that depends on the format: "End" is refused for VHDL and accepted for Verilog.
  if (is_keyword(name, format)) return "it is a keyword of the language of ." + std::string(format_extension(format));
  return "";
}

}  // namespace vorel2
