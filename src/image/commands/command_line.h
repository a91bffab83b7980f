// The options and operands of one subcommand, in the GNU manner: options
// anywhere, "--opt VALUE" or "--opt=VALUE", "-o VALUE" or "-oVALUE", and
// "--" ending the options.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vorel2 {

struct OptionRule {
  std::string long_name;  ///< without "--"
  char short_name = 0;    ///< 0 when the option has no short form
  bool takes_value = false;
};

struct ParsedArguments {
  std::vector<std::string> operands;
  std::map<std::string, std::string> values;  ///< by long name
  std::set<std::string> flags;                ///< by long name

  const std::string* value(const std::string& name) const {
    auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
  }
};

/// Parses `arguments` by `options`. Throws FatalError{kUsageCode, message}
/// for an unknown option or a missing value.
ParsedArguments parse_arguments(const std::vector<std::string>& arguments,
                                const std::vector<OptionRule>& options);

}  // namespace vorel2
