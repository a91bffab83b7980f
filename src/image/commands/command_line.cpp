/*
 * Sorts a subcommand's arguments into operands, flags and values in one pass from left to right.
 * Each option is looked up in the caller's rules, and the rule's takes_value decides whether it
 * lands in flags or in values. Both are keyed by the long name, so callers ask for the long form
 * even when the user typed the short one. The first fault throws, so no partial result is
 * returned.
 */
#include "image/commands/command_line.h"

#include "image/formats/image_error.h"

namespace vorel2 {
namespace {

[[noreturn]] void usage_error(const std::string& what) { throw FatalError{kUsageCode, what}; }

const OptionRule* find_long(const std::vector<OptionRule>& options, const std::string& name) {
  for (const OptionRule& o : options) {
    if (o.long_name == name) return &o;
  }
  return nullptr;
}

const OptionRule* find_short(const std::vector<OptionRule>& options, char name) {
  for (const OptionRule& o : options) {
    if (o.short_name != 0 && o.short_name == name) return &o;
  }
  return nullptr;
}

}  // namespace

ParsedArguments parse_arguments(const std::vector<std::string>& arguments,
                                const std::vector<OptionRule>& options) {
  ParsedArguments parsed;
  bool options_ended = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A lone "-" is too short to be an option and counts as an operand.
    if (options_ended || argument.size() < 2 || argument[0] != '-') {
      parsed.operands.push_back(argument);
      continue;
    }
    if (argument == "--") {
      options_ended = true;
      continue;
    }
    const OptionRule* rule = nullptr;
    std::string value;
    bool has_value = false;
    if (argument[1] == '-') {
      std::size_t equals = argument.find('=');
      std::string name =
          argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
      rule = find_long(options, name);
      if (!rule) usage_error("unrecognized option '--" + name + "'");
      if (equals != std::string::npos) {
        if (!rule->takes_value) usage_error("option '--" + name + "' doesn't allow an argument");
        value = argument.substr(equals + 1);
        has_value = true;
      }
    } else {
      rule = find_short(options, argument[1]);
      if (!rule) usage_error(std::string("invalid option -- '") + argument[1] + "'");
      if (argument.size() > 2) {
        // Flags can't be bundled: with -a a flag, -ab is refused and the message names b.
        if (!rule->takes_value) usage_error(std::string("invalid option -- '") + argument[2] + "'");
        value = argument.substr(2);
        has_value = true;
      }
    }
    if (!rule->takes_value) {
      parsed.flags.insert(rule->long_name);
      continue;
    }
    if (!has_value) {
      if (i + 1 == arguments.size()) usage_error("option '" + argument + "' requires an argument");
      // Takes the next argument whatever it looks like, even "--", and steps past it so the loop
      // doesn't read it again.
      value = arguments[++i];
    }
    // A repeated option keeps its last value.
    parsed.values[rule->long_name] = value;
  }
  return parsed;
}

}  // namespace vorel2
