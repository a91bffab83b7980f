#include "base/console_lines.h"

namespace vorel2 {

std::string statement_text(std::string_view label, std::string_view instruction,
                           std::string_view operand1, std::string_view operand2,
                           std::string_view comment) {
  return statement_pieces(label, instruction, operand1, operand2, comment).joined();
}

void write_pass_heading(TextWriter& console, std::string_view heading) {
  console.write_line("");
  console.write_line(heading);
  console.write_line("");
}

}  // namespace vorel2
