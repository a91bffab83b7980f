// The command line of vorel2-sim, in the GNU manner: long options with their
// value as the next argument or after "=", "--" ending the options, and one
// PROGRAM.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "asm/warning_set.h"
#include "tools/image_format.h"

namespace vorel2::sim {

struct Options {
  std::string program;
  std::string stimulus;  ///< empty: no stimulus
  std::string expect;    ///< empty: no check
  std::string vcd;       ///< empty: no dump
  /// The image format of PROGRAM, when its extension does not tell it.
  std::optional<ImageFormat> from;
  std::uint64_t cycles = 1'000'000;
  /// --until as an address, where its word is one.
  std::optional<std::uint16_t> until;
  /// The word of --until, which is the label of that name where the program
  /// has one; empty without the option.
  std::string until_word;
  /// The program's map (vorel2-asm --map) for an image; empty: none.
  std::string map;
  std::size_t stack_depth = 31;
  /// vorel2-asm's -W options, for a .dvl PROGRAM: the warnings shown and
  /// those that fail its assembly.
  WarningSet warnings = WarningSet::all();
  WarningSet warning_errors = WarningSet::none();
  bool trace = false;
  bool state = false;
  bool help = false;
  bool version = false;
};

/// The options, or the text of a usage error.
struct ParsedOptions {
  Options options;
  std::string error;
};

/// `args` are the arguments after the program's name.
ParsedOptions parse_options(const std::vector<std::string>& args);

/// The --help text.
extern const char* const kUsageText;

}  // namespace vorel2::sim
