/*
 * Gives the 32 registers their default names and finds a register by its exact name, returning the
 * lowest number that matches.
 */
#include "symbols/register_name_table.h"

#include "driver/text.h"

namespace vorel2 {

RegisterNameTable::RegisterNameTable() {
  for (int n = 0; n < 32; ++n) names[static_cast<std::size_t>(n)] = register_value_text(n);
}

int find_register(const RegisterNameTable& table, std::string_view name) {
  // Without this, an empty table entry would match.
  if (name.empty()) return -1;
  for (int n = 0; n < 32; ++n) {
    if (table.names[static_cast<std::size_t>(n)] == name) return n;
  }
  return -1;
}

std::string register_value_text(int n) { return std::string("s").append(hex2_text(n)); }

}  // namespace vorel2
