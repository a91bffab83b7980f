// The command line of vorel2-asm, GNU style: options and sources in any
// order, "--opt=value" or "--opt value", clustered short flags, "--" ending
// the options.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "asm/output_formats.h"
#include "asm/warning_set.h"

namespace vorel2 {

enum class DiagnosticsFormat { gcc, github };
enum class Verbosity { quiet, normal, verbose };

struct CommandLine {
  std::vector<std::string> sources;
  std::string output_dir = ".";
  std::optional<std::string> template_dir;
  std::optional<std::string> name;
  /// --map FILE: the program's map as JSON.
  std::optional<std::string> map_path;
  FormatSet formats = FormatSet::pass_outputs();
  bool keep_intermediate = false;
  /// -q and -v: the last one given counts.
  Verbosity verbosity = Verbosity::normal;
  /// Unset when --diagnostics-format is not given; the environment decides.
  std::optional<DiagnosticsFormat> diagnostics_format;
  /// The warnings shown, and those of them that count as errors.
  WarningSet warnings = WarningSet::all();
  WarningSet warning_errors = WarningSet::none();
  /// The depth of the call stack, for -Wstack-depth.
  std::size_t stack_depth = 31;
  /// Check each source's program name for the formats and stop there, as
  /// a build system does when it is configured.
  bool check_name = false;
  bool help = false;
  bool version = false;
};

struct ParsedCommandLine {
  CommandLine command_line;
  /// Empty when the command line is usable; otherwise what is wrong with it,
  /// without the program's name.
  std::string usage_error;
};

/// Parses the arguments after the program's name. With --help or --version
/// no source is required.
ParsedCommandLine parse_command_line(const std::vector<std::string>& args);

}  // namespace vorel2
