/*
 * Parses a command line in one left-to-right pass over the arguments, sorting each into an
 * operand, a long option or a cluster of short ones. The handlers share index_, which they advance
 * when an option takes the following argument as its value, and accepted items are recorded
 * through take(). A handler reports a fault by setting parsed_.error, which ends the loop and
 * leaves what was taken before it in place.
 */
#include "tools/option_parser.h"

#include <string_view>

namespace vorel2 {
namespace {

class Parser {
 public:
  Parser(const std::vector<std::string>& arguments, const std::vector<OptionRule>& rules)
      : arguments_(arguments), rules_(rules) {}

  ParsedArguments run() {
    bool options_ended = false;
    for (index_ = 0; index_ < arguments_.size() && parsed_.error.empty(); ++index_) {
      const std::string& argument = arguments_[index_];
      // The size test makes a lone "-" an operand, and also keeps the argument[1] below in range.
      if (options_ended || argument.size() < 2 || argument[0] != '-') {
        take(nullptr, argument);
      } else if (argument == "--") {
        options_ended = true;
      } else if (argument[1] == '-') {
        take_long(std::string_view(argument).substr(2));
      } else {
        take_short_cluster(std::string_view(argument).substr(1));
      }
    }
    return parsed_;
  }

 private:
  const OptionRule* find_long(std::string_view name) const {
    for (const OptionRule& rule : rules_) {
      // Only the full name matches; a shortened long option is unrecognized.
      if (!rule.long_name.empty() && rule.long_name == name) return &rule;
    }
    return nullptr;
  }

  const OptionRule* find_short(char letter) const {
    for (const OptionRule& rule : rules_) {
      if (rule.short_name != 0 && rule.short_name == letter) return &rule;
    }
    return nullptr;
  }

  void take(const OptionRule* rule, std::string text) {
    if (rule == nullptr) {
      parsed_.operands.push_back(text);
    } else if (rule->takes_value) {
      parsed_.values[rule->key()] = text;
    } else {
      parsed_.flags.insert(rule->key());
    }
    // The rule pointer refers into the caller's rules, so that vector must outlive the result. The
    // text moves last, after the copies above.
    parsed_.in_order.push_back({rule, std::move(text)});
  }

  void take_long(std::string_view text) {
    std::size_t equals = text.find('=');
    // Without '=', equals is npos and substr gives the whole text.
    std::string_view name = text.substr(0, equals);
    const OptionRule* rule = find_long(name);
    if (rule == nullptr) {
      parsed_.error = "unrecognized option '--" + std::string(text) + "'";
      return;
    }
    if (equals != std::string_view::npos) {
      if (!rule->takes_value) {
        parsed_.error = "option '--" + std::string(name) + "' doesn't allow an argument";
        return;
      }
      // "--opt=" gives an empty value and does not reach for the next argument.
      take(rule, std::string(text.substr(equals + 1)));
      return;
    }
    if (!rule->takes_value) {
      take(rule, "");
    } else if (index_ + 1 < arguments_.size()) {
      take(rule, arguments_[++index_]);
    } else {
      parsed_.error = "option '--" + std::string(name) + "' requires an argument";
    }
  }

  // Flags first; an option with a value takes the rest of the cluster, or
  // else the next argument.
  void take_short_cluster(std::string_view cluster) {
    for (std::size_t i = 0; i < cluster.size(); ++i) {
      const char letter = cluster[i];
      const OptionRule* rule = find_short(letter);
      if (rule == nullptr) {
        parsed_.error = std::string("invalid option -- '") + letter + "'";
        return;
      }
      if (!rule->takes_value) {
        take(rule, "");
        continue;
      }
      // With o taking a value and q a flag, "-qofile" sets q and gives o the value "file", while
      // "-qo" looks to the next argument.
      std::string_view rest = cluster.substr(i + 1);
      if (!rest.empty()) {
        take(rule, std::string(rest));
      } else if (index_ + 1 < arguments_.size() && !rule->joined_value_only) {
        take(rule, arguments_[++index_]);
      } else {
        parsed_.error = std::string("option requires an argument -- '") + letter + "'";
      }
      return;
    }
  }

  const std::vector<std::string>& arguments_;
  const std::vector<OptionRule>& rules_;
  std::size_t index_ = 0;
  ParsedArguments parsed_;
};

}  // namespace

ParsedArguments parse_arguments(const std::vector<std::string>& arguments,
                                const std::vector<OptionRule>& rules) {
  return Parser(arguments, rules).run();
}

}  // namespace vorel2
