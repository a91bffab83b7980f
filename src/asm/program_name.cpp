#include "asm/program_name.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace vorel2 {
namespace {

// VHDL-2008 reserved words; VHDL ignores letter case, so they are compared
// with the name in lower case.
constexpr std::string_view kVhdlReserved[] = {"abs",
                                              "access",
                                              "after",
                                              "alias",
                                              "all",
                                              "and",
                                              "architecture",
                                              "array",
                                              "assert",
                                              "assume",
                                              "assume_guarantee",
                                              "attribute",
                                              "begin",
                                              "block",
                                              "body",
                                              "buffer",
                                              "bus",
                                              "case",
                                              "component",
                                              "configuration",
                                              "constant",
                                              "context",
                                              "cover",
                                              "default",
                                              "disconnect",
                                              "downto",
                                              "else",
                                              "elsif",
                                              "end",
                                              "entity",
                                              "exit",
                                              "fairness",
                                              "file",
                                              "for",
                                              "force",
                                              "function",
                                              "generate",
                                              "generic",
                                              "group",
                                              "guarded",
                                              "if",
                                              "impure",
                                              "in",
                                              "inertial",
                                              "inout",
                                              "is",
                                              "label",
                                              "library",
                                              "linkage",
                                              "literal",
                                              "loop",
                                              "map",
                                              "mod",
                                              "nand",
                                              "new",
                                              "next",
                                              "nor",
                                              "not",
                                              "null",
                                              "of",
                                              "on",
                                              "open",
                                              "or",
                                              "others",
                                              "out",
                                              "package",
                                              "parameter",
                                              "port",
                                              "postponed",
                                              "procedure",
                                              "process",
                                              "property",
                                              "protected",
                                              "pure",
                                              "range",
                                              "record",
                                              "register",
                                              "reject",
                                              "release",
                                              "rem",
                                              "report",
                                              "restrict",
                                              "restrict_guarantee",
                                              "return",
                                              "rol",
                                              "ror",
                                              "select",
                                              "sequence",
                                              "severity",
                                              "shared",
                                              "signal",
                                              "sla",
                                              "sll",
                                              "sra",
                                              "srl",
                                              "strong",
                                              "subtype",
                                              "then",
                                              "to",
                                              "transport",
                                              "type",
                                              "unaffected",
                                              "units",
                                              "until",
                                              "use",
                                              "variable",
                                              "vmode",
                                              "vprop",
                                              "vunit",
                                              "wait",
                                              "when",
                                              "while",
                                              "with",
                                              "xnor",
                                              "xor"};

// Verilog-2005 keywords; Verilog is case-sensitive and its keywords are
// lower case.
constexpr std::string_view kVerilogKeywords[] = {"always",
                                                 "and",
                                                 "assign",
                                                 "automatic",
                                                 "begin",
                                                 "buf",
                                                 "bufif0",
                                                 "bufif1",
                                                 "case",
                                                 "casex",
                                                 "casez",
                                                 "cell",
                                                 "cmos",
                                                 "config",
                                                 "deassign",
                                                 "default",
                                                 "defparam",
                                                 "design",
                                                 "disable",
                                                 "edge",
                                                 "else",
                                                 "end",
                                                 "endcase",
                                                 "endconfig",
                                                 "endfunction",
                                                 "endgenerate",
                                                 "endmodule",
                                                 "endprimitive",
                                                 "endspecify",
                                                 "endtable",
                                                 "endtask",
                                                 "event",
                                                 "for",
                                                 "force",
                                                 "forever",
                                                 "fork",
                                                 "function",
                                                 "generate",
                                                 "genvar",
                                                 "highz0",
                                                 "highz1",
                                                 "if",
                                                 "ifnone",
                                                 "incdir",
                                                 "include",
                                                 "initial",
                                                 "inout",
                                                 "input",
                                                 "instance",
                                                 "integer",
                                                 "join",
                                                 "large",
                                                 "liblist",
                                                 "library",
                                                 "localparam",
                                                 "macromodule",
                                                 "medium",
                                                 "module",
                                                 "nand",
                                                 "negedge",
                                                 "nmos",
                                                 "nor",
                                                 "noshowcancelled",
                                                 "not",
                                                 "notif0",
                                                 "notif1",
                                                 "or",
                                                 "output",
                                                 "parameter",
                                                 "pmos",
                                                 "posedge",
                                                 "primitive",
                                                 "pull0",
                                                 "pull1",
                                                 "pulldown",
                                                 "pullup",
                                                 "pulsestyle_ondetect",
                                                 "pulsestyle_onevent",
                                                 "rcmos",
                                                 "real",
                                                 "realtime",
                                                 "reg",
                                                 "release",
                                                 "repeat",
                                                 "rnmos",
                                                 "rpmos",
                                                 "rtran",
                                                 "rtranif0",
                                                 "rtranif1",
                                                 "scalared",
                                                 "showcancelled",
                                                 "signed",
                                                 "small",
                                                 "specify",
                                                 "specparam",
                                                 "strong0",
                                                 "strong1",
                                                 "supply0",
                                                 "supply1",
                                                 "table",
                                                 "task",
                                                 "time",
                                                 "tran",
                                                 "tranif0",
                                                 "tranif1",
                                                 "tri",
                                                 "tri0",
                                                 "tri1",
                                                 "triand",
                                                 "trior",
                                                 "trireg",
                                                 "unsigned",
                                                 "use",
                                                 "uwire",
                                                 "vectored",
                                                 "wait",
                                                 "wand",
                                                 "weak0",
                                                 "weak1",
                                                 "while",
                                                 "wire",
                                                 "wor",
                                                 "xnor",
                                                 "xor"};

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Built by append: g++ 12 at -O3 misreads "'" + std::string(...) as an
// overlapping copy (-Wrestrict).
std::string quoted(std::string_view name) {
  std::string text(1, '\'');
  text.append(name);
  text += '\'';
  return text;
}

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
      return quoted(name) + " holds '" + std::string(1, c) +
             "': VHDL and Verilog names consist of letters, digits and underscores";
    }
    if (i + 1 < name.size() && name[i + 1] == '_') {
      return quoted(name) + " holds two underscores in a row, which VHDL does not allow";
    }
    if (i + 1 == name.size())
      return quoted(name) + " ends in an underscore, which VHDL does not allow";
  }
  return "";
}

bool contains(const auto& words, std::string_view word) {
  return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

}  // namespace

std::string default_program_name(const std::string& source_path) {
  return std::filesystem::path(source_path).stem().string();
}

std::string hdl_name_fault(std::string_view name) {
  std::string fault = spelling_fault(name);
  if (!fault.empty()) return fault;
  if (contains(kVhdlReserved, lower(name))) {
    return quoted(name) + " is a reserved word of VHDL (which ignores letter case)";
  }
  if (contains(kVerilogKeywords, name)) return quoted(name) + " is a keyword of Verilog";
  return "";
}

}  // namespace vorel2
