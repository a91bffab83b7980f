#include "asm/command_line.h"

#include <string_view>

namespace vorel2 {
namespace {

// Walks the arguments once; an error stops the walk, as getopt does.
class Parser {
 public:
  explicit Parser(const std::vector<std::string>& args) : args_(args) {}

  ParsedCommandLine run() {
    bool options_ended = false;
    for (index_ = 0; index_ < args_.size() && error_.empty(); ++index_) {
      const std::string& arg = args_[index_];
      if (options_ended || arg.size() < 2 || arg[0] != '-') {
        take_source(arg);
      } else if (arg == "--") {
        options_ended = true;
      } else if (arg[1] == '-') {
        take_long_option(std::string_view(arg).substr(2));
      } else {
        take_short_options(std::string_view(arg).substr(1));
      }
    }
    result_.warnings = warning_options_.shown();
    result_.warning_errors = warning_options_.errors();
    if (error_.empty()) check_whole();
    return {result_, error_};
  }

 private:
  void take_source(const std::string& arg) {
    if (arg == "-") {
      error_ = "reading a source from standard input is not supported";
      return;
    }
    result_.sources.push_back(arg);
  }

  // The value of an option that takes one: attached, or the next argument.
  std::optional<std::string> value_after(std::string_view attached, bool has_attached,
                                         const std::string& missing_message) {
    if (has_attached) return std::string(attached);
    if (index_ + 1 < args_.size()) return args_[++index_];
    error_ = missing_message;
    return std::nullopt;
  }

  void take_long_option(std::string_view text) {
    std::size_t equals = text.find('=');
    std::string name(text.substr(0, equals));
    bool has_value = equals != std::string_view::npos;
    std::string_view value = has_value ? text.substr(equals + 1) : std::string_view();

    if (name == "help" || name == "version" || name == "keep-intermediate" || name == "quiet" ||
        name == "verbose" || name == "check-name") {
      if (has_value) {
        error_ = "option '--" + name + "' doesn't allow an argument";
        return;
      }
      set_flag(name);
      return;
    }
    if (name == "name" || name == "formats" || name == "diagnostics-format" || name == "stack") {
      auto given = value_after(value, has_value, "option '--" + name + "' requires an argument");
      if (given) set_value(name, *given);
      return;
    }
    error_ = "unrecognized option '--" + std::string(text.substr(0, equals)) + "'";
  }

  void set_flag(const std::string& name) {
    if (name == "help") result_.help = true;
    if (name == "version") result_.version = true;
    if (name == "keep-intermediate") result_.keep_intermediate = true;
    if (name == "check-name") result_.check_name = true;
    if (name == "quiet") result_.verbosity = Verbosity::quiet;
    if (name == "verbose") result_.verbosity = Verbosity::verbose;
  }

  void set_value(const std::string& name, const std::string& value) {
    if (name == "name") {
      result_.name = value;
    } else if (name == "formats") {
      std::string fault;
      std::optional<FormatSet> formats = parse_format_list(value, fault);
      if (formats) {
        result_.formats = *formats;
      } else {
        error_ = "--formats: " + fault;
      }
    } else if (name == "stack") {
      take_stack_depth(value);
    } else if (value == "gcc") {
      result_.diagnostics_format = DiagnosticsFormat::gcc;
    } else if (value == "github") {
      result_.diagnostics_format = DiagnosticsFormat::github;
    } else {
      error_ = "invalid argument '" + value + "' for '--diagnostics-format' (choose gcc or github)";
    }
  }

  // A cluster such as "-qv" or "-oDIR": flags first, a value option takes
  // the rest of the cluster or the next argument.
  void take_short_options(std::string_view cluster) {
    for (std::size_t i = 0; i < cluster.size() && error_.empty(); ++i) {
      char letter = cluster[i];
      std::string_view rest = cluster.substr(i + 1);
      switch (letter) {
        case 'q': result_.verbosity = Verbosity::quiet; break;
        case 'v': result_.verbosity = Verbosity::verbose; break;
        case 'w': warning_options_.suppress_all(); break;
        case 'o':
        case 'T': {
          auto given = value_after(rest, !rest.empty(),
                                   std::string("option requires an argument -- '") + letter + "'");
          if (given && letter == 'o') result_.output_dir = *given;
          if (given && letter == 'T') result_.template_dir = *given;
          return;
        }
        case 'W': take_warning_option(rest); return;
        default: error_ = std::string("invalid option -- '") + letter + "'"; return;
      }
    }
  }

  // -W options must have their name attached: -Wno-unused-label.
  void take_warning_option(std::string_view text) {
    if (text.empty()) {
      error_ = "option requires an argument -- 'W'";
      return;
    }
    error_ = warning_options_.take(text);
  }

  // The same range as vorel2-sim's --stack; the core's own stack holds 31.
  void take_stack_depth(const std::string& value) {
    constexpr std::size_t kLargestStack = 65535;
    std::size_t depth = 0;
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
    if (result_.help || result_.version) return;
    if (result_.sources.empty()) {
      error_ = "no source given";
    } else if (result_.name && result_.sources.size() > 1) {
      error_ = "--name can only be used with one source";
    }
  }

  const std::vector<std::string>& args_;
  std::size_t index_ = 0;
  CommandLine result_;
  WarningOptions warning_options_;
  std::string error_;
};

}  // namespace

ParsedCommandLine parse_command_line(const std::vector<std::string>& args) {
  return Parser(args).run();
}

}  // namespace vorel2
