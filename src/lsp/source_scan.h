// The statements of a document and the names they define and use, found by
// cutting every line as pass 1 does and resolving each operand as pass 4
// does: register names in source order (NAMEREG renames from its line on),
// constants and labels from anywhere in the program. It judges nothing; a
// faulty statement still yields what can be read from it, so that a document
// that does not assemble can still be navigated.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/findings.h"

namespace vorel2::lsp {

enum class NameKind : std::uint8_t { kLabel, kConstant, kRegisterName };

/// What an operand is, as pass 4 would take it.
enum class OperandKind : std::uint8_t {
  kNone,          ///< no operand
  kRegister,      ///< a register by its default name; `reference` is its number
  kRegisterName,  ///< a NAMEREG name; `reference` is the definition
  kConstant,      ///< a constant; `reference` is the definition
  kLabel,         ///< a line label; `reference` is the definition
  kCondition,     ///< Z, NZ, C or NC
  kNumber,        ///< a value, a port or an address written as digits
  kWord,          ///< ENABLE, DISABLE or INTERRUPT
  kUnknown,       ///< none of these
};

struct Operand {
  OperandKind kind = OperandKind::kNone;
  int reference = -1;
  /// The word itself: inside the brackets for a register port (sY).
  WordPlace place;
};

/// The kind of word the instruction field holds.
enum class StatementKind : std::uint8_t {
  kEmpty,
  kInstruction,
  kConstant,
  kNamereg,
  kAddress,
  kUnknown
};

struct Statement {
  int line = 0;  ///< from 0
  /// Where the line begins in the text.
  std::size_t offset = 0;
  WordPlace label, instruction;
  Operand operands[2];
  /// Byte column of the ';' from 1; 0 for a line without a comment.
  int comment_column = 0;
  StatementKind kind = StatementKind::kEmpty;
  /// The instruction's index in the instruction table, for kInstruction.
  std::int8_t instruction_index = -1;
  /// The address pass 3 gives the statement; -1 past the last word.
  int address = -1;
};

struct NameDefinition {
  NameKind kind = NameKind::kLabel;
  std::string name;
  int line = 0;
  WordPlace place;
  /// Label: the address as three hex digits; constant: its two digits;
  /// register name: the register, "s00" to "s1F".
  std::string value;
  /// A label that a CALL names.
  bool called = false;
};

struct SourceScan {
  std::vector<Statement> statements;
  std::vector<NameDefinition> names;
};

/// Lines are cut at LF, CR LF and a lone CR; a Ctrl-Z ends the program, as
/// it ends the assembler's reading.
SourceScan scan_source(std::string_view text);

/// The default name of register `n`, "s00" to "s1F".
std::string default_register_name(int n);

}  // namespace vorel2::lsp
