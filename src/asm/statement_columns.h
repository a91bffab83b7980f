// Where the parts of a source line stand, found the way pass 1 cuts the
// line, so that a diagnostic can point at the word at fault.
#pragma once

#include <string_view>

namespace vorel2 {

/// A part of the line: its column counted in bytes from 1 (a TAB counts as
/// one) and its length; column 0 for a part the line does not have.
struct WordPlace {
  int column = 0;
  int width = 0;
};

struct StatementColumns {
  WordPlace label, instruction, operand1, operand2;
};

/// The places of label, instruction and operands in `line`, matching the
/// fields that split_statement gives for it.
StatementColumns statement_columns(std::string_view line);

}  // namespace vorel2
