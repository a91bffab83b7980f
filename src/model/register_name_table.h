// The RegisterNameTable: the current name of each of the 32 registers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorel2 {

class RegisterNameTable {
 public:
  /// Entry n starts as the default name "s" + two upper-case hex digits.
  RegisterNameTable();
  const std::array<std::string, 32>& names() const { return names_; }
  /// Gives register n the name `name` (NAMEREG).
  void rename(int n, std::string name);
  /// The lowest register number whose current name equals `name`, or -1.
  int find(std::string_view name) const;

 private:
  static constexpr std::size_t kSlots = 64;
  void index_names();
  std::array<std::string, 32> names_;
  // Pass 4 looks up every register operand: an open-addressed index of the
  // names, each slot a register number + 1 (0 for none), probed in order so
  // that of equal names the lowest register is met first.
  std::array<std::uint8_t, kSlots> slots_{};
};

/// "s" + two upper-case hex digits: the value text of register n, 0 to 31,
/// from a table (pass 4 gives one to every register operand).
std::string_view register_value(int n);
/// The same as a string of its own.
std::string register_value_text(int n);

}  // namespace vorel2
