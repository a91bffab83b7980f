// Checks the rules that keep the system and the instruction set each in one
// folder of src/:
// - outside src/os/, an #include <...> names a header of the C++ standard
//   library (or the compiler's SSE2 intrinsics, or nlohmann/json), never
//   one of the operating system;
// - outside src/os/, nothing uses std::filesystem, and the word getenv does
//   not appear;
// - outside src/isa/, no string literal is a mnemonic of the instruction
//   table: the other code asks the table what an instruction does.
//
//   source_rules <root>     root holds src/
//
// Prints one line per fault and exits with 1 when there is any.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "isa/instruction_set.h"

namespace fs = std::filesystem;

namespace {

const std::set<std::string> kStandardHeaders = {
    "algorithm",     "any",
    "array",         "atomic",
    "bit",           "bitset",
    "cassert",       "cctype",
    "cerrno",        "charconv",
    "chrono",        "cinttypes",
    "climits",       "cmath",
    "compare",       "concepts",
    "cstddef",       "cstdint",
    "cstdio",        "cstdlib",
    "cstring",       "deque",
    "exception",     "format",
    "functional",    "initializer_list",
    "iomanip",       "ios",
    "iosfwd",        "iostream",
    "istream",       "iterator",
    "limits",        "list",
    "map",           "memory",
    "new",           "numeric",
    "optional",      "ostream",
    "queue",         "random",
    "ranges",        "ratio",
    "set",           "span",
    "sstream",       "stack",
    "stdexcept",     "string",
    "string_view",   "system_error",
    "tuple",         "type_traits",
    "typeinfo",      "unordered_map",
    "unordered_set", "utility",
    "variant",       "vector",
    // Threads of standard C++ (the language server reads its input on one).
    "condition_variable", "mutex", "thread",
};
// Not of the system: the compiler's own header for the SSE2 line search,
// and the one library the project depends on.
const std::set<std::string> kOtherHeaders = {"emmintrin.h", "nlohmann/json.hpp"};
// The standard library's own ways to the system, which the OS layer wraps.
const std::set<std::string> kSystemInStandard = {"filesystem", "csignal", "fstream", "cstdio"};

std::vector<std::string> faults;

void check_file(const std::string& file, const fs::path& path) {
  const bool in_os = file.rfind("os/", 0) == 0;
  const bool in_isa = file.rfind("isa/", 0) == 0;
  const std::regex include(R"(^\s*#\s*include\s*<([^>]+)>)");
  const std::regex literal(R"re("([A-Z0-9]+)")re");
  const std::regex getenv_word(R"(\bgetenv\b)");
  std::set<std::string> mnemonics;
  for (const vorel2::Instruction& instruction : vorel2::kInstructions)
    mnemonics.insert(std::string(instruction.name));

  std::ifstream in(path);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string at = "src/" + file + ":" + std::to_string(number) + ": ";
    std::smatch m;
    if (!in_os && std::regex_search(line, m, include)) {
      const std::string header = m[1];
      const bool allowed =
          kOtherHeaders.count(header) != 0 ||
          (kStandardHeaders.count(header) != 0 && kSystemInStandard.count(header) == 0);
      if (!allowed) faults.push_back(at + "includes <" + header + ">, which only src/os/ may");
    }
    if (!in_os && line.find("std::filesystem") != std::string::npos)
      faults.push_back(at + "uses std::filesystem, which only src/os/ may");
    if (!in_os && std::regex_search(line, getenv_word))
      faults.push_back(at + "says getenv, which only src/os/ may");
    if (in_isa) continue;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), literal);
         it != std::sregex_iterator(); ++it) {
      if (mnemonics.count((*it)[1]) != 0)
        faults.push_back(at + "spells the mnemonic \"" + std::string((*it)[1]) +
                         "\", which only src/isa/ may");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: source_rules ROOT\n";
    return 2;
  }
  const fs::path src = fs::path(argv[1]) / "src";
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    check_file(fs::relative(entry.path(), src).generic_string(), entry.path());
  }
  for (const std::string& text : faults) std::cout << text << '\n';
  return faults.empty() ? 0 : 1;
}
