// The warnings of vorel2-asm, each turned off by its -Wno- option.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vorel2 {

enum class Warning {
  unused_label,     // a line label that no JUMP or CALL names
  unused_constant,  // a CONSTANT that no operand names
  unused_register,  // a NAMEREG name that no operand names
  unreachable,      // an instruction right after an unconditional JUMP, RETURN or RETURNI
};

inline constexpr std::array<Warning, 4> kAllWarnings = {
    Warning::unused_label, Warning::unused_constant, Warning::unused_register,
    Warning::unreachable};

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

}  // namespace vorel2
