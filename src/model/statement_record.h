// The StatementRecord and the PassFiles that carry statements from pass to
// pass: one tagged line per field, the fields and their order fixed per file.
#pragma once

#include <string>
#include <string_view>

#include "base/console_lines.h"
#include "base/text_file.h"

namespace vorel2 {

struct StatementRecord {
  std::string address, label, formatted, logformat, instruction, operand1, op1_value, operand2,
      op2_value, comment;
};

/// The same fields as views into texts that someone else keeps: a source
/// line, a reader's buffer, a pass's own strings. A pass that only passes a
/// field on, or reads it, needs no copy of its text.
struct StatementView {
  std::string_view address, label, formatted, logformat, instruction, operand1, op1_value, operand2,
      op2_value, comment;
};

/// Views of all fields of `record`.
StatementView view_of(const StatementRecord& record);

/// The field layouts of "pass1.dat" to "pass5.dat".
enum class PassLayout {
  kPass1,  // label, instruction, operand1, operand2, comment
  kPass2,  // the same five fields
  kPass3,  // address, then the five
  kPass4,  // address, label, instruction, operand1, op1_value, operand2, op2_value, comment
  kPass5,  // address, label, formatted, logformat, then the seven of pass 4
};

/// Writes the 12-character tag and the value as one line.
void write_field(TextWriter& file, std::string_view tag, std::string_view value);

void write_record(TextWriter& file, const StatementView& record, PassLayout layout);
void write_record(TextWriter& file, const StatementRecord& record, PassLayout layout);
/// Reads a whole record in the layout's field order into `record`, reusing
/// the storage of its fields; the fields that the layout does not hold are
/// emptied. A field line's tag is not compared.
void read_record(InputFile& file, PassLayout layout, StatementRecord& record);
/// The same as views into the reader's buffer, valid until the next read from
/// `file`.
void read_record(InputFile& file, PassLayout layout, StatementView& record);

/// How passes 2 to 4 read a record: every field but the comment copied into
/// `record` for the checks, which may change them, and the comment left as
/// a view in `comment`, valid until the next read from `file`. The comment,
/// most often the longest field, is never changed after pass 1.
void read_checked_record(InputFile& file, PassLayout layout, StatementRecord& record,
                         std::string_view& comment);
/// The fields of `record` with the comment of read_checked_record: what
/// passes 2 to 4 echo and write on.
StatementView checked_view(const StatementRecord& record, std::string_view comment);

/// The statement as passes 2 to 4 echo it: statement_text of its label,
/// instruction, operands and comment.
/// The pieces view the record, which must outlive them; the console writes
/// them as one line without a string of their own.
inline TextPieces statement_text(const StatementRecord& record) {
  return statement_pieces(record.label, record.instruction, record.operand1, record.operand2,
                          record.comment);
}
/// The same with the comment of read_checked_record.
inline TextPieces statement_text(const StatementRecord& record, std::string_view comment) {
  return statement_pieces(record.label, record.instruction, record.operand1, record.operand2,
                          comment);
}

}  // namespace vorel2
