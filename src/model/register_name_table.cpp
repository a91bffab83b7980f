#include "model/register_name_table.h"

#include "base/text.h"

namespace vorel2 {

RegisterNameTable::RegisterNameTable() {
  for (int n = 0; n < 32; ++n) names[static_cast<std::size_t>(n)] = register_value_text(n);
}

int find_register(const RegisterNameTable& table, std::string_view name) {
  if (name.empty()) return -1;
  // Pass 4 looks up every register operand, most often among 32 names of
  // three characters: the size and the last one rule out most rows before a
  // comparison of the whole text.
  for (int n = 0; n < 32; ++n) {
    const std::string& row = table.names[static_cast<std::size_t>(n)];
    if (row.size() == name.size() && row.back() == name.back() && row == name) return n;
  }
  return -1;
}

std::string register_value_text(int n) { return std::string("s").append(hex2_text(n)); }

}  // namespace vorel2
