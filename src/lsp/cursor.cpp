/*
 * Turns an editor position into the word under it, and a name into the places where it stands. The
 * line picks a statement, the column picks one of its fields, and the field yields an index into
 * scan.names or -1. The occurrence search takes that same index and tests operands with the same
 * lookup. A Cursor points into the scan, so the scan must outlive it.
 */
#include "lsp/cursor.h"

#include <algorithm>

namespace vorel2::lsp {
namespace {

bool holds(WordPlace place, int column) {
  // Column 0 marks an absent word. With column 5 and width 3, columns 5 to 8 match.
  return place.column != 0 && column >= place.column && column <= place.column + place.width;
}

}  // namespace

int definition_of(const Operand& operand) {
  switch (operand.kind) {
    case OperandKind::kRegisterName:
    case OperandKind::kConstant:
    case OperandKind::kLabel: return operand.reference;
    // A plain register also carries a reference, but that is a register number and must not be
    // taken as an index into scan.names.
    default: return -1;
  }
}

const Statement* statement_of_line(const SourceScan& scan, int line) {
  // Relies on statements sorted by line. A line without a statement lands on a later one, hence
  // the check of the line found.
  auto found = std::lower_bound(scan.statements.begin(), scan.statements.end(), line,
                                [](const Statement& s, int l) { return s.line < l; });
  if (found == scan.statements.end() || found->line != line) return nullptr;
  return &*found;
}

Cursor cursor_at(const DocumentView& view, Position position) {
  Cursor cursor;
  const SourceScan& scan = view.analysis.scan;
  cursor.statement = statement_of_line(scan, position.line);
  if (cursor.statement == nullptr) return cursor;
  const Statement& s = *cursor.statement;
  int column = view.column_at(position);
  // Strictly greater, so a cursor right before the comment can still match a word that ends there.
  if (s.comment_column != 0 && column > s.comment_column) {
    cursor.field = Field::kComment;
    return cursor;
  }
  if (holds(s.label, column)) {
    cursor.field = Field::kLabel;
    cursor.place = s.label;
    // The first definition of a label is the one its uses name.
    for (std::size_t i = 0; i < scan.names.size(); ++i) {
      const NameDefinition& name = scan.names[i];
      if (name.kind == NameKind::kLabel && name.line == s.line) {
        cursor.name = static_cast<int>(i);
        break;
      }
    }
    return cursor;
  }
  if (holds(s.instruction, column)) {
    cursor.field = Field::kInstruction;
    cursor.place = s.instruction;
    return cursor;
  }
  for (int i = 0; i < 2; ++i) {
    const Operand& operand = s.operands[i];
    if (holds(operand.place, column)) {
      cursor.field = i == 0 ? Field::kOperand1 : Field::kOperand2;
      cursor.place = operand.place;
      cursor.name = definition_of(operand);
      return cursor;
    }
  }
  return cursor;
}

std::vector<Occurrence> occurrences(const SourceScan& scan, int name) {
  std::vector<Occurrence> found;
  if (name < 0 || static_cast<std::size_t>(name) >= scan.names.size()) return found;
  const NameDefinition& definition = scan.names[static_cast<std::size_t>(name)];
  for (const Statement& s : scan.statements) {
    // A label is no operand and needs its own test; other definitions turn up in the operand loop
    // below.
    if (definition.kind == NameKind::kLabel && s.line == definition.line &&
        s.label.column == definition.place.column) {
      found.push_back({s.line, s.label, true});
    }
    for (const Operand& operand : s.operands) {
      if (definition_of(operand) != name) continue;
      bool is_definition =
          s.line == definition.line && operand.place.column == definition.place.column;
      found.push_back({s.line, operand.place, is_definition});
    }
  }
  return found;
}

}  // namespace vorel2::lsp
