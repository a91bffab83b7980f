#include "model/findings.h"

namespace vorel2 {

WordPlace place_of(const StatementColumns& columns, StatementField field) {
  switch (field) {
    case StatementField::label: return columns.label;
    case StatementField::instruction: return columns.instruction;
    case StatementField::operand1: return columns.operand1;
    case StatementField::operand2: return columns.operand2;
    case StatementField::statement: break;
  }
  return {};
}

std::vector<std::string> console_lines(const StatementError& error) {
  std::vector<std::string> lines = {"", std::string("ERROR - ") + error.text};
  for (const std::string& note : error.notes) lines.push_back(std::string("        ") + note);
  return lines;
}

}  // namespace vorel2
