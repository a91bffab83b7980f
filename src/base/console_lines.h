// The lines the passes write on the console: the heading of a pass and the
// one-line text of a statement.
#pragma once

#include <string>
#include <string_view>

#include "base/text_file.h"

namespace vorel2 {

/// label + ": ", instruction, " " + operand1, ", " + operand2, comment; each
/// piece only when its text is not empty.
std::string statement_text(std::string_view label, std::string_view instruction,
                           std::string_view operand1, std::string_view operand2,
                           std::string_view comment);
/// The same in pieces that view the texts given. Inline: passes 2 to 4
/// echo every statement through it.
inline TextPieces statement_pieces(std::string_view label, std::string_view instruction,
                                   std::string_view operand1, std::string_view operand2,
                                   std::string_view comment) {
  TextPieces text;
  if (!label.empty()) {
    text.add(label);
    text.add(": ");
  }
  text.add(instruction);
  if (!operand1.empty()) {
    text.add(" ");
    text.add(operand1);
  }
  if (!operand2.empty()) {
    text.add(", ");
    text.add(operand2);
  }
  text.add(comment);
  return text;
}

/// The heading block of a pass: an empty line, the heading, an empty line.
void write_pass_heading(TextWriter& console, std::string_view heading);

}  // namespace vorel2
