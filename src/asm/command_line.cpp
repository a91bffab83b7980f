#include "asm/command_line.h"

#include <string_view>

#include "tools/option_parser.h"

namespace vorel2 {
namespace {

const std::vector<OptionRule>& asm_options() {
  static const std::vector<OptionRule> rules = {
      {"help", 0, false},    {"version", 0, false},           {"keep-intermediate", 0, false},
      {"quiet", 'q', false}, {"verbose", 'v', false},         {"name", 0, true},
      {"formats", 0, true},  {"diagnostics-format", 0, true}, {"", 'o', true},
      {"", 'T', true},       {"", 'W', true, true},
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
      if (!error_.empty()) return {result_, error_};
    }
    error_ = parsed.error;
    if (error_.empty()) check_whole();
    return {result_, error_};
  }

 private:
  void take(const ParsedArgument& argument) {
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
    if (key == "formats") take_formats(value);
    if (key == "diagnostics-format") take_diagnostics_format(value);
    if (key == "o") result_.output_dir = value;
    if (key == "T") result_.template_dir = value;
    if (key == "W") take_warning_option(value);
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

  // -Wname turns a warning on, -Wno-name off.
  void take_warning_option(std::string_view text) {
    bool off = text.substr(0, 3) == "no-";
    std::optional<Warning> warning = warning_by_name(off ? text.substr(3) : text);
    if (!warning) {
      error_ = "unknown warning option '-W" + std::string(text) +
               "' (known: unused-label, unused-constant, unused-register, unreachable)";
      return;
    }
    if (off) {
      result_.warnings.erase(*warning);
    } else {
      result_.warnings.insert(*warning);
    }
  }

  void check_whole() {
    if (result_.help || result_.version) return;
    if (result_.sources.empty()) {
      error_ = "no source given";
    } else if (result_.name && result_.sources.size() > 1) {
      error_ = "--name can only be used with one source";
    }
  }

  CommandLine result_;
  std::string error_;
};

}  // namespace

ParsedCommandLine parse_command_line(const std::vector<std::string>& args) {
  return Reader().run(args);
}

}  // namespace vorel2
