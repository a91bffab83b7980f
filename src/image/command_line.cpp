/*
 * Sorts command-line arguments into operands, flags and option values, guided by a table of option
 * specs. Each argument is handled in turn: its spec is looked up by long or short name, an
 * attached value is split off, and a missing one is taken from the next argument. Results are
 * keyed by the long name whichever form was typed, and any misuse throws a FatalError with
 * kUsageCode.
 */
#include "image/command_line.h"

#include "image/image_error.h"

namespace vorel2 {
namespace {

[[noreturn]] void usage_error(const std::string& what) { throw FatalError{kUsageCode, what}; }

const OptionSpec* find_long(const std::vector<OptionSpec>& options, const std::string& name) {
  for (const OptionSpec& o : options) {
    if (o.long_name == name) return &o;
  }
  return nullptr;
}

const OptionSpec* find_short(const std::vector<OptionSpec>& options, char name) {
  for (const OptionSpec& o : options) {
    // A short_name of 0 marks an option without a short form.
    if (o.short_name != 0 && o.short_name == name) return &o;
  }
  return nullptr;
}

}  // namespace

ParsedArguments parse_arguments(const std::vector<std::string>& arguments,
                                const std::vector<OptionSpec>& options) {
  ParsedArguments parsed;
  bool options_ended = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A lone "-" and an empty argument count as operands, as does everything after "--".
    if (options_ended || argument.size() < 2 || argument[0] != '-') {
      parsed.operands.push_back(argument);
      continue;
    }
    if (argument == "--") {
      options_ended = true;
      continue;
    }
    const OptionSpec* spec = nullptr;
    std::string value;
    bool has_value = false;
    if (argument[1] == '-') {
      std::size_t equals = argument.find('=');
      std::string name =
          argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
      spec = find_long(options, name);
      if (!spec) usage_error("unrecognized option '--" + name + "'");
      if (equals != std::string::npos) {
        if (!spec->takes_value) usage_error("option '--" + name + "' doesn't allow an argument");
        value = argument.substr(equals + 1);
        // Recorded apart from the value, so "--map=" gives an empty value instead of consuming the
        // next argument.
        has_value = true;
      }
    } else {
      spec = find_short(options, argument[1]);
      if (!spec) usage_error(std::string("invalid option -- '") + argument[1] + "'");
      if (argument.size() > 2) {
        // Flags cannot be bundled: "-ab" with a flag a is rejected, naming b.
        if (!spec->takes_value) usage_error(std::string("invalid option -- '") + argument[2] + "'");
        value = argument.substr(2);
        has_value = true;
      }
    }
    if (!spec->takes_value) {
      parsed.flags.insert(spec->long_name);
      continue;
    }
    if (!has_value) {
      if (i + 1 == arguments.size()) usage_error("option '" + argument + "' requires an argument");
      // The next argument is taken as it stands, even if it begins with a dash, and the loop then
      // skips it.
      value = arguments[++i];
    }
    // A repeated option keeps its last value.
    parsed.values[spec->long_name] = value;
  }
  return parsed;
}

}  // namespace vorel2
