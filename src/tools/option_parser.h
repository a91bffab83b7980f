// The command lines of the programs, in the GNU manner: options and operands
// in any order, "--opt VALUE" or "--opt=VALUE", "-o VALUE" or "-oVALUE",
// short flags in clusters ("-qv"), "--" ending the options and a lone "-"
// an operand. The messages of a faulty command line are those of GNU getopt.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vorel2 {

struct OptionRule {
  std::string long_name;  ///< without "--"; empty when the option has only a short form
  char short_name = 0;    ///< 0 when the option has no short form
  bool takes_value = false;
  /// The value must be joined to the short form ("-Wname"); the next
  /// argument is never taken.
  bool joined_value_only = false;

  /// The option's name in ParsedArguments: the long name, or the letter.
  std::string key() const { return long_name.empty() ? std::string(1, short_name) : long_name; }
};

/// One option or operand of a command line.
struct ParsedArgument {
  const OptionRule* option = nullptr;  ///< null for an operand
  std::string text;                    ///< the option's value, or the operand
};

struct ParsedArguments {
  /// Every option and operand before the first fault, in their order.
  std::vector<ParsedArgument> in_order;
  std::vector<std::string> operands;
  std::map<std::string, std::string> values;  ///< by key, the last one given
  std::set<std::string> flags;                ///< by key
  /// The message of the first fault, without the program's name; empty
  /// when there is none. The parse stops at it.
  std::string error;

  const std::string* value(const std::string& key) const {
    auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
  }
  bool flag(const std::string& key) const { return flags.count(key) != 0; }
};

/// Parses `arguments` (those after the program's name) by `rules`.
ParsedArguments parse_arguments(const std::vector<std::string>& arguments,
                                const std::vector<OptionRule>& rules);

}  // namespace vorel2
