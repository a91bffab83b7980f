/*
 * Turns the argument list into Options or one error text. parse_arguments splits the list by the
 * table in sim_options; parse_options then walks the result in order and sends each option to the
 * warning set, to apply_value or to apply_flag. A repeated option therefore overwrites the earlier
 * value. The operand is checked last, once the options have proved good.
 */
#include "sim/options.h"

#include <string_view>

#include "sim/event_line.h"
#include "tools/option_parser.h"

namespace vorel2::sim {
namespace {

constexpr std::size_t kLargestStack = 65535;

// A label starts with a letter or an underscore; a word that cannot be one
// is judged as an address alone.
bool could_be_label(std::string_view text) {
  if (text.empty()) return false;
  const char c = text[0];
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// Leaves `address` alone on failure. The length limit keeps the sum far from overflow, and the
// range test then does the rest: "3ff" is 3 * 256 + 15 * 16 + 15 = 1023 and passes, "400" is 1024
// and does not.
bool parse_address(std::string_view text, std::uint16_t& address) {
  if (text.empty() || text.size() > 3) return false;
  unsigned value = 0;
  for (char c : text) {
    // Stays -1 when none of the three ranges below holds the character.
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0) return false;
    value = value * 16 + static_cast<unsigned>(digit);
  }
  if (value > 0x3FF) return false;
  address = static_cast<std::uint16_t>(value);
  return true;
}

// Applies one option that takes a value; false with `error` set when the
// value is not one the option takes.
bool apply_value(Options& o, std::string_view name, const std::string& value, std::string& error) {
  std::uint64_t number = 0;
  if (name == "stimulus") {
    o.stimulus = value;
  } else if (name == "expect") {
    o.expect = value;
  } else if (name == "vcd") {
    o.vcd = value;
  } else if (name == "map") {
    o.map = value;
  } else if (name == "from") {
    o.from = format_named(value);
    if (!o.from) {
      error = "invalid image format '" + value + "' (" + format_list() + ")";
      return false;
    }
  } else if (name == "cycles") {
    if (!parse_cycle(value, number)) {
      error = "invalid number of cycles '" + value + "'";
      return false;
    }
    o.cycles = number;
  } else if (name == "until") {
    std::uint16_t address = 0;
    // A word may be both an address and a label: "A1" sets `until` to 0A1 and is kept in
    // until_word too. "ADD" is above 3FF, so it can only be a label, and "3G" can be neither and
    // is an error.
    if (parse_address(value, address)) {
      o.until = address;
    } else if (!could_be_label(value)) {
      error = "invalid address '" + value + "' (1 to 3 hex digits, at most 3FF, or a label)";
      return false;
    }
    o.until_word = value;
  } else if (name == "stack") {
    // parse_cycle accepts 0, so the lower bound is tested here. The upper bound also makes the
    // cast to size_t below lossless.
    if (!parse_cycle(value, number) || number < 1 || number > kLargestStack) {
      error = "invalid stack depth '" + value + "' (1 to 65535)";
      return false;
    }
    o.stack_depth = static_cast<std::size_t>(number);
  }
  // A name that no branch handles also ends here and counts as applied, so a new option with a
  // value in sim_options needs its own branch above.
  return true;
}

// Static, so the table is built once and the returned reference stays valid. The entries for 'W'
// and 'w' have an empty long name, which is why parse_options must pick them out by short_name
// before it looks at long names.
const std::vector<OptionRule>& sim_options() {
  static const std::vector<OptionRule> rules = {
      {"stimulus", 0, true}, {"expect", 0, true}, {"vcd", 0, true},   {"from", 0, true},
      {"map", 0, true},      {"cycles", 0, true}, {"until", 0, true}, {"stack", 0, true},
      {"trace", 0, false},   {"state", 0, false}, {"help", 0, false}, {"version", 0, false},
      {"", 'W', true, true}, {"", 'w', false},
  };
  return rules;
}

// The names here are the long options that sim_options lists without a value; keep the two in
// step.
bool apply_flag(Options& o, std::string_view name) {
  if (name == "trace")
    o.trace = true;
  else if (name == "state")
    o.state = true;
  else if (name == "help")
    o.help = true;
  else if (name == "version")
    o.version = true;
  else
    return false;
  return true;
}

}  // namespace

// The defaults quoted here, 1000000 cycles and a stack of 31, repeat those of Options, and the
// stack option's limit is in kLargestStack. Change them together.
const char* const kUsageText =
    "Usage: vorel2-sim [OPTIONS] PROGRAM\n"
    "Run a VOREL2 program (a .dvl source, or an image) and print its output\n"
    "events, one 'CYCLE PORT VALUE' line each.\n"
    "\n"
    "  --stimulus FILE  input port values and interrupts, lines 'CYCLE PORT VALUE'\n"
    "                   and 'CYCLE irq'\n"
    "  --cycles N       stop after N cycles (default 1000000)\n"
    "  --until ADDRESS  stop when an instruction is about to start at ADDRESS, or\n"
    "                   at the label of that name\n"
    "  --expect FILE    check the output events against FILE\n"
    "  --trace          one line per instruction on stderr\n"
    "  --vcd FILE       write a value-change dump of the ports and program counter\n"
    "  --state          show the registers, flags and stack at the end on stderr\n"
    "  --stack N        call stack depth (default 31)\n"
    "  -WNAME, -Wno-NAME, -Wall, -Werror, -Werror=NAME, -Wno-error=NAME, -w\n"
    "                   the warnings of vorel2-asm for a .dvl PROGRAM; a warning\n"
    "                   made an error stops the run before it starts\n"
    "  --map FILE       the map that vorel2-asm --map wrote of an image: the labels\n"
    "                   for --until, the source lines for --trace\n"
    "  --from FMT       PROGRAM is an image of format FMT (hex, dec, coe, m, mif,\n"
    "                   mem, memb, ihex, bin, h, v, vhd), whatever its extension\n"
    "  --help           show this text and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "Exit status: 0 when the run stops by --cycles or --until, 1 after a fault\n"
    "or a difference from --expect, 2 for a usage error or an input that cannot\n"
    "be read or assembled.\n";

ParsedOptions parse_options(const std::vector<std::string>& args) {
  ParsedOptions result;
  Options& o = result.options;
  const ParsedArguments parsed = parse_arguments(args, sim_options());
  WarningOptions warnings;
  for (const ParsedArgument& argument : parsed.in_order) {
    // Entries without an option are passed over here; the operands are read from parsed.operands
    // below.
    if (argument.option == nullptr) continue;
    // vorel2-asm's warning options, for a .dvl PROGRAM.
    if (argument.option->short_name == 'W') {
      // An empty text means the warning option was accepted.
      result.error = warnings.take(argument.text);
      if (!result.error.empty()) return result;
      continue;
    }
    if (argument.option->short_name == 'w') {
      warnings.suppress_all();
      continue;
    }
    const std::string& name = argument.option->long_name;
    if (argument.option->takes_value ? !apply_value(o, name, argument.text, result.error)
                                     : !apply_flag(o, name))
      return result;
  }
  // Looked at only after the loop, so a bad value among the parsed options is reported ahead of an
  // error from parse_arguments itself.
  result.error = parsed.error;
  if (!result.error.empty()) return result;
  // Copied once after the loop, when the warning options have all been taken in their order.
  o.warnings = warnings.shown();
  o.warning_errors = warnings.errors();
  const std::vector<std::string>& operands = parsed.operands;
  // Returns before the operand checks, so --help and --version work without a PROGRAM. A bad
  // option is still an error beside them.
  if (o.help || o.version) return result;
  if (operands.empty()) {
    result.error = "missing PROGRAM";
  } else if (operands.size() > 1) {
    result.error = "only one PROGRAM, found also '" + operands[1] + "'";
  } else {
    o.program = operands[0];
  }
  return result;
}

}  // namespace vorel2::sim
