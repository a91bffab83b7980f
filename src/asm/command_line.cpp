/*
 * Turns the arguments into a CommandLine or one usage error. A shared parser splits them by the
 * option table, then Reader applies them in the order given, stopping at the first fault. Warning
 * options gather in an object of their own and are copied to the result after the last argument,
 * and rules that concern several options together are checked at the very end.
 */
#include "asm/command_line.h"

#include <string_view>

#include "tools/option_parser.h"

namespace vorel2 {
namespace {

// An option without a long name is known to take() by its letter, such as "o"; one with both, such
// as quiet, by the long name. A new option needs a row here and a line there.
const std::vector<OptionRule>& asm_options() {
  static const std::vector<OptionRule> rules = {
      {"help", 0, false},    {"version", 0, false},   {"keep-intermediate", 0, false},
      {"quiet", 'q', false}, {"verbose", 'v', false}, {"name", 0, true},
      {"formats", 0, true},  {"map", 0, true},        {"diagnostics-format", 0, true},
      {"", 'o', true},       {"", 'T', true},         {"", 'W', true, true},
      {"", 'w', false},      {"stack", 0, true},      {"check-name", 0, false},
  };
  return rules;
}

// The options in their order, so that of -q and -v the last one counts and
// the first fault of the command line is the one reported, as getopt does.
class Reader {
 public:
  ParsedCommandLine run(const std::vector<std::string>& args) {
    ParsedArguments parsed = parse_arguments(args, asm_options());
    for (const ParsedArgument& argument : parsed.in_order) {
      take(argument);
      // Stops before the parser's own error is looked at, so a bad value among the parsed
      // arguments is reported first.
      if (!error_.empty()) return {result_, error_};
    }
    error_ = parsed.error;
    // Read after the loop, since a later -W or -w can still change the sets.
    result_.warnings = warning_options_.shown();
    result_.warning_errors = warning_options_.errors();
    if (error_.empty()) check_whole();
    return {result_, error_};
  }

 private:
  void take(const ParsedArgument& argument) {
    // An argument without an option is a source.
    if (argument.option == nullptr) {
      take_source(argument.text);
      return;
    }
    const std::string key = argument.option->key();
    const std::string& value = argument.text;
    if (key == "help") result_.help = true;
    if (key == "version") result_.version = true;
    if (key == "keep-intermediate") result_.keep_intermediate = true;
    if (key == "quiet") result_.verbosity = Verbosity::quiet;
    if (key == "verbose") result_.verbosity = Verbosity::verbose;
    if (key == "name") result_.name = value;
    if (key == "map") result_.map_path = value;
    if (key == "formats") take_formats(value);
    if (key == "diagnostics-format") take_diagnostics_format(value);
    if (key == "o") result_.output_dir = value;
    if (key == "T") result_.template_dir = value;
    // An empty answer means the value was accepted, and run() goes on.
    if (key == "W") error_ = warning_options_.take(value);
    if (key == "w") warning_options_.suppress_all();
    if (key == "stack") take_stack_depth(value);
    if (key == "check-name") result_.check_name = true;
  }

  void take_source(const std::string& arg) {
    if (arg == "-") {
      error_ = "reading a source from standard input is not supported";
      return;
    }
    result_.sources.push_back(arg);
  }

  void take_formats(const std::string& value) {
    std::string fault;
    std::optional<FormatSet> formats = parse_format_list(value, fault);
    if (formats) {
      result_.formats = *formats;
    } else {
      error_ = "--formats: " + fault;
    }
  }

  void take_diagnostics_format(const std::string& value) {
    if (value == "gcc") {
      result_.diagnostics_format = DiagnosticsFormat::gcc;
    } else if (value == "github") {
      result_.diagnostics_format = DiagnosticsFormat::github;
    } else {
      error_ = "invalid argument '" + value + "' for '--diagnostics-format' (choose gcc or github)";
    }
  }

  // The same range as vorel2-sim's --stack; the core's own stack holds 31.
  void take_stack_depth(const std::string& value) {
    constexpr std::size_t kLargestStack = 65535;
    std::size_t depth = 0;
    // At most five digits keep the sum at 99999 or less, so it cannot overflow. "00031" gives 31,
    // while "65536" fails the range test and "000031" is refused for its length.
    bool digits = !value.empty() && value.size() <= 5;
    for (char c : value) {
      if (c < '0' || c > '9') digits = false;
      if (digits) depth = depth * 10 + static_cast<std::size_t>(c - '0');
    }
    if (!digits || depth == 0 || depth > kLargestStack) {
      error_ = "invalid stack depth '" + value + "' (1 to 65535)";
      return;
    }
    result_.stack_depth = depth;
  }

  void check_whole() {
    // Help and version need no source, so the rules below do not apply to them.
    if (result_.help || result_.version) return;
    if (result_.sources.empty()) {
      // The name and the map path each stand for a single program, so several sources would share
      // one.
      error_ = "no source given";
    } else if (result_.name && result_.sources.size() > 1) {
      error_ = "--name can only be used with one source";
    } else if (result_.map_path && result_.sources.size() > 1) {
      error_ = "--map can only be used with one source";
    }
  }

  CommandLine result_;
  WarningOptions warning_options_;
  std::string error_;
};

}  // namespace

ParsedCommandLine parse_command_line(const std::vector<std::string>& args) {
  return Reader().run(args);
}

}  // namespace vorel2
