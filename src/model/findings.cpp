/*
 * Turns a statement error into a place to mark and lines to print, with place_of mapping the
 * blamed field to its columns.
 */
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

WordPlace blamed_place(const StatementError& error) {
  const StatementColumns& columns = error.place.columns;
  WordPlace place = place_of(columns, error.field);
  // Column 0 means absent: a missing operand2 falls back to the instruction, and a line without
  // one to column 1, so column 0 never comes out.
  if (place.column == 0) place = columns.instruction;
  if (place.column == 0) place = {1, 1};
  return place;
}

std::vector<std::string> console_lines(const StatementError& error) {
  std::vector<std::string> lines = {"", std::string("ERROR - ") + error.text};
  for (const std::string& note : error.notes) lines.push_back(std::string("        ") + note);
  return lines;
}

}  // namespace vorel2
