// The RegisterNameTable: the current name of each of the 32 registers.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vorel2 {

struct RegisterNameTable {
  /// Entry n starts as the default name "s" + two upper-case hex digits.
  RegisterNameTable();
  std::array<std::string, 32> names;
};

/// The lowest register number whose current name equals `name` exactly, or -1.
int find_register(const RegisterNameTable& table, std::string_view name);

/// "s" + two upper-case hex digits: the value text of register n.
std::string register_value_text(int n);

}  // namespace vorel2
