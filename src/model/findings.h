// What a run finds, as values: the statement errors of the checking passes
// with the place of their statement, the fatal condition that ended a run,
// the statements as passes 2 to 4 saw and resolved them, and, after a
// successful run, the program: every address in use, every name with the
// place of its definition. vorel2 writes its console text from these values;
// the other programs (vorel2-asm, vorel2-sim, an editor's language server, a
// debugger) take them as they are.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "os/fatal_error.h"

namespace vorel2 {

/// The part of a statement a report is about.
enum class StatementField { statement, label, instruction, operand1, operand2 };

/// A part of a source line: its column counted in bytes from 1 (a TAB counts
/// as one) and its length in bytes; column 0 for a part the line does not
/// have.
struct WordPlace {
  int column = 0;
  int width = 0;
};

/// Where the parts of a statement stand in its source line, as pass 1 cuts
/// the line.
struct StatementColumns {
  WordPlace label, instruction, operand1, operand2, comment;
};

/// The physical source line of a statement (from 1; CR LF, a lone CR and a
/// lone LF each end one line) and the columns of its parts. Line 0 where a
/// run does not follow the source's lines (vorel2, whose passes read their
/// statements back from the pass files).
struct SourcePlace {
  int line = 0;
  StatementColumns columns;
};

/// The place of `field` in `columns`; column 0 for StatementField::statement
/// and for a part the line does not have.
WordPlace place_of(const StatementColumns& columns, StatementField field);

/// What a statement error says is wrong, whatever words its report uses.
enum class ErrorKind {
  invalid_name,               // a label or name holds a character other than a letter, digit or _
  name_like_address,          // a label that reads as a 3-digit address
  name_like_value,            // a constant label or register name that reads as a 2-digit value
  name_like_register,         // a register name that reads as a default register name
  unknown_instruction,        // the mnemonic is no instruction or directive
  missing_operand,            // an operand the instruction needs is not there
  too_many_operands,          // an operand the instruction does not take is there
  invalid_flag_test,          // a condition other than Z, NZ, C and NC
  invalid_fixed_word,         // RETURNI's ENABLE or DISABLE, or ENABLE's and DISABLE's INTERRUPT
  invalid_address,            // an absolute address that is not 000 to 3FF
  invalid_constant,           // an absolute value or port that is not 00 to FF
  unknown_label,              // a jump or call target that is neither a label nor an address
  duplicate_constant,         // a constant label defined twice
  too_many_constants,         // more constant labels than the table holds
  memory_exceeded,            // an instruction or directive past the last word
  backwards_skip,             // an ADDRESS below the current address
  duplicate_label,            // a line label defined twice
  too_many_labels,            // more line labels than the table holds
  invalid_register,           // a register operand that names no register
  invalid_operand,            // a second operand that is no register, constant or value
  invalid_port,               // a port that is no register in brackets, constant or value
  duplicate_register_name,    // a NAMEREG name that already names a register
  register_name_is_constant,  // a NAMEREG name that is a constant label
};

/// One fault of one statement, found by pass `pass` (2, 3 or 4).
struct StatementError {
  int pass = 0;
  ErrorKind kind = ErrorKind::invalid_name;
  /// The report's first line without its "ERROR - ".
  std::string text;
  /// The report's explanation lines without their eight blanks.
  std::vector<std::string> notes;
  /// The part of the statement the report is about.
  StatementField field = StatementField::statement;
  /// The word the report names (an operand, a label), as the statement had
  /// it when the pass checked it; empty where it names none.
  std::string subject;
  /// The statement's mnemonic as the pass had it (upper case from pass 2's
  /// checks on); empty for a statement without one.
  std::string instruction;
  /// Known words near the subject (an unknown mnemonic, label, constant,
  /// register name or condition): within two edits (a letter added, dropped,
  /// changed, or two neighbours swapped), nearest first, ties in the order of
  /// the instruction table or of their definitions; at most three.
  std::vector<std::string> suggestions;
  /// The statement's line and columns.
  SourcePlace place;
};

/// The word `error` is about; the mnemonic where no single word is (or the
/// blamed word is missing), and column 1 for a statement without a mnemonic.
WordPlace blamed_place(const StatementError& error);

/// The lines vorel2 writes for `error`: an empty line, "ERROR - " and the
/// text, then each note behind eight blanks.
std::vector<std::string> console_lines(const StatementError& error);

/// What a malformed line of a template is.
struct TemplateFault {
  std::string template_name;
  /// Counts the template's lines from 1, as an editor does.
  int line = 0;
  /// What is wrong, such as "Invalid tag '{zz}'".
  std::string what;
};

/// The stage a run was in: which file a missing file would be.
enum class FileStage {
  kSource,               // opening the DVL file
  kCleanup,              // removing old outputs, then passes 1 to 6
  kCoefficientTemplate,  // pass 7 reads ROM_form.coe
  kVhdlTemplate,         // pass 8 reads ROM_form.vhd
  kVerilogTemplate,      // pass 9 reads ROM_form.v, and the passes after it
};

/// The fatal condition that ended a run.
struct FatalReport {
  FatalCode code = FatalCode::kInternalError;
  /// The file whose opening, reading, writing or removal failed; empty where
  /// the condition concerns no one file (exhausted memory).
  std::string file;
  FileStage stage = FileStage::kSource;
  /// The lines of a report the raiser composed itself (an output that is an
  /// input, a malformed template line), each ended by a LF; empty for the
  /// conditions the fatal error handler reports by their code.
  std::string report;
  /// For a malformed template line.
  std::optional<TemplateFault> template_fault;
};

/// What an operand stands for, as pass 4 resolved it.
enum class OperandKind {
  none,       // no operand, or one pass 4 does not look at (a directive's)
  register_,  // a register by its default or NAMEREG name (also in brackets, as a port)
  constant,   // a constant label
  label,      // a line label
  condition,  // a flag test: Z, NZ, C, NC
  number,     // an absolute value, port or address
  word,       // a fixed word: ENABLE, DISABLE, INTERRUPT
  new_name,   // the new name of a NAMEREG
};

struct OperandResolution {
  OperandKind kind = OperandKind::none;
  /// The register's number for OperandKind::register_; -1 otherwise.
  int register_number = -1;
  /// The value text pass 4 gave the operand ("s05", "(s05)", "3F", "01A", "NZ").
  std::string value;
};

/// A statement as pass 4 has resolved it, handed to the observer: views
/// valid during the call only.
struct CheckedStatement {
  SourcePlace place;
  /// Three hex digits.
  std::string_view address;
  std::string_view label, instruction, operand1, operand2, comment;
  /// The value texts pass 4 wrote beside the operands (a directive's and a
  /// RETURN's operands as they are).
  std::string_view op1_value, op2_value;
  OperandResolution operand1_resolution, operand2_resolution;
  /// The word pass 6 stores for the statement, where the passes made it
  /// already: for an instruction of a run with no fault so far.
  std::optional<std::uint32_t> code;
};

/// A word of program memory in use.
struct AddressEntry {
  int address = 0;
  /// Five upper-case hex digits.
  std::string code;
  /// The statement's physical line.
  int line = 0;
  /// The statement's label, or empty.
  std::string label;
  /// The statement as written, from its mnemonic to the end of its last
  /// operand, without its label and its comment.
  std::string statement;
};

/// A line label, constant label or register name and where it is defined.
struct NameDefinition {
  std::string name;
  /// A label's address (three hex digits), a constant's value (two), a
  /// register name's register ("s03").
  std::string value;
  /// The place of the name in its defining statement.
  int line = 0;
  int column = 0;
};

/// The program a successful run assembled.
struct ProgramMap {
  /// In address order.
  std::vector<AddressEntry> addresses;
  /// In the order of their definitions.
  std::vector<NameDefinition> labels, constants, registers;
};

/// Told what a run finds while it runs; every call has a default that does
/// nothing. A run calls the methods in source order within a pass.
class RunObserver {
 public:
  virtual ~RunObserver() = default;
  /// A statement error, right after the pass found it.
  virtual void statement_error(const StatementError&) {}
  /// A statement that pass 4 has resolved (also one with an error of pass 4);
  /// not one of a comment alone, or of blanks, which has nothing to resolve.
  virtual void statement_resolved(const CheckedStatement&) {}
  /// Passes 2 to 4 found no error; the outputs are written next.
  virtual void checks_passed() {}
  /// Asked right after checks_passed(): false when the observer's own checks
  /// of the program fail the run, which then writes no output.
  virtual bool program_accepted() { return true; }
};

}  // namespace vorel2
