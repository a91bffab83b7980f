// The warnings of vorel2-asm, each named for its -W options, and the options
// that choose which of them are shown and which count as errors.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vorel2 {

enum class Warning {
  unused_label,      // a line label that no JUMP or CALL names
  unused_constant,   // a CONSTANT that no operand names
  unused_register,   // a NAMEREG name that no operand names
  unreachable,       // an instruction right after an unconditional JUMP, RETURN or RETURNI
  interrupt_vector,  // interrupts enabled, but no instruction at 3FF
  fall_through,      // control runs on into a word that holds no statement
  stack_depth,       // the worst-case call depth exceeds the stack
};

inline constexpr std::array<Warning, 7> kAllWarnings = {
    Warning::unused_label, Warning::unused_constant,  Warning::unused_register,
    Warning::unreachable,  Warning::interrupt_vector, Warning::fall_through,
    Warning::stack_depth};

/// The name after -W and -Wno-, e.g. "unused-label".
std::string_view warning_name(Warning warning);
std::optional<Warning> warning_by_name(std::string_view name);

class WarningSet {
 public:
  static WarningSet all();
  static WarningSet none() { return WarningSet(); }

  bool contains(Warning warning) const { return (bits_ & bit(warning)) != 0; }
  void insert(Warning warning) { bits_ |= bit(warning); }
  void erase(Warning warning) { bits_ &= ~bit(warning); }
  bool operator==(const WarningSet&) const = default;

 private:
  static unsigned bit(Warning warning) { return 1u << static_cast<unsigned>(warning); }
  unsigned bits_ = 0;
};

/// The -W options of a command line, taken in order, as compilers take
/// them: -WNAME and -Wno-NAME turn one warning on and off; -Wall turns on
/// every warning not turned off by name; -Werror makes every shown warning
/// an error, -Wno-error undoes it; -Werror=NAME turns NAME on and makes it
/// an error, -Wno-error=NAME keeps it a warning whatever -Werror says; -w
/// shows no warning at all.
class WarningOptions {
 public:
  /// Takes the text after "-W". Returns an error message for a text that
  /// names no option, else the empty text.
  std::string take(std::string_view text);
  /// -w.
  void suppress_all() { suppressed_ = true; }

  /// The warnings that are shown (as warnings or as errors).
  WarningSet shown() const;
  /// The shown warnings that count as errors.
  WarningSet errors() const;

 private:
  enum class Choice : unsigned char { unset, yes, no };
  static std::size_t index(Warning warning) { return static_cast<std::size_t>(warning); }

  std::array<Choice, kAllWarnings.size()> enabled_{};  // unset: on by default
  std::array<Choice, kAllWarnings.size()> error_{};    // unset: as -Werror says
  bool all_errors_ = false;
  bool suppressed_ = false;
};

/// The names of every warning for a message: "unused-label, ...".
std::string warning_name_list();

}  // namespace vorel2
