// What stands under a position of the document: the statement of its line,
// the field of that statement, and the name when the field holds one.
#pragma once

#include <vector>

#include "lsp/protocol.h"

namespace vorel2::lsp {

enum class Field { kNone, kLabel, kInstruction, kOperand1, kOperand2, kComment };

struct Cursor {
  const Statement* statement = nullptr;
  Field field = Field::kNone;
  /// The definition of the name under the cursor, or -1.
  int name = -1;
  /// The place of the word under the cursor.
  WordPlace place;
};

/// The statement of line `line` (from 0), or null for an empty line.
const Statement* statement_of_line(const SourceScan& scan, int line);

/// A word is under the position when the position is inside it or right
/// after its last character, as an editor's cursor at a word's end is.
Cursor cursor_at(const DocumentView& view, Position position);

/// Where a name stands: its definition and every use.
struct Occurrence {
  int line = 0;
  WordPlace place;
  bool definition = false;
};
std::vector<Occurrence> occurrences(const SourceScan& scan, int name);

/// The operand's definition, or -1 for an operand that is no name.
int definition_of(const Operand& operand);

}  // namespace vorel2::lsp
