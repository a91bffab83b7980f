/*
 * Turns statement records into tagged text lines and back, which is how one pass hands its
 * statements to the next. A table of fields ties each tag to its member in StatementRecord and in
 * StatementView, and each PassLayout selects a list of those fields in file order. Writing and
 * reading walk the same list, so a file must be read with the layout it was written with. Records
 * can be read as copies that own their text or as views.
 */
#include "source/statement_record.h"

#include <cstring>
#include <iterator>
#include <span>

#include "driver/helpers.h"

namespace vorel2 {
namespace {

// Every field line begins with a tag of this many characters.
constexpr std::size_t kTagSize = 12;

// One line of a record: its tag and where its text lives in both record types. The member pointers
// let one loop serve every layout, as in record.*(f.view).
struct Field {
  std::string_view tag;  // kTagSize characters
  std::string StatementRecord::*text;
  std::string_view StatementView::*view;
};

// Tags are padded on the left to exactly kTagSize characters: four spaces, "ADDRESS" and "-" make
// 12. write_record copies 12 characters whatever the tag's own length, so a shorter tag would make
// it read past the end.
constexpr Field kAddress{"    ADDRESS-", &StatementRecord::address, &StatementView::address};
constexpr Field kLabel{"      LABEL-", &StatementRecord::label, &StatementView::label};
constexpr Field kFormatted{"  FORMATTED-", &StatementRecord::formatted, &StatementView::formatted};
constexpr Field kLogformat{"  LOGFORMAT-", &StatementRecord::logformat, &StatementView::logformat};
constexpr Field kInstruction{"INSTRUCTION-", &StatementRecord::instruction,
                             &StatementView::instruction};
constexpr Field kOperand1{"   OPERAND1-", &StatementRecord::operand1, &StatementView::operand1};
constexpr Field kOp1Value{"  OP1 VALUE-", &StatementRecord::op1_value, &StatementView::op1_value};
constexpr Field kOperand2{"   OPERAND2-", &StatementRecord::operand2, &StatementView::operand2};
constexpr Field kOp2Value{"  OP2 VALUE-", &StatementRecord::op2_value, &StatementView::op2_value};
constexpr Field kComment{"    COMMENT-", &StatementRecord::comment, &StatementView::comment};

// Every field, in the order of "pass5.dat".
constexpr Field kPass5Fields[] = {kAddress,    kLabel,    kFormatted, kLogformat, kInstruction,
                                  kOperand1,   kOp1Value, kOperand2,  kOp2Value,  kComment};

// The arrays are static, so the returned span stays valid after the call. Their order is the order
// of the lines in the file; changing it changes the format for writer and reader alike.
std::span<const Field> fields_of(PassLayout layout) {
  static constexpr Field kPass12[] = {kLabel, kInstruction, kOperand1, kOperand2, kComment};
  static constexpr Field kPass3[] = {kAddress, kLabel, kInstruction, kOperand1, kOperand2,
                                     kComment};
  static constexpr Field kPass4[] = {kAddress, kLabel, kInstruction, kOperand1,
                                     kOp1Value, kOperand2, kOp2Value, kComment};
  switch (layout) {
    case PassLayout::kPass1:
    case PassLayout::kPass2: return kPass12;
    case PassLayout::kPass3: return kPass3;
    case PassLayout::kPass4: return kPass4;
    case PassLayout::kPass5: break;
  }
  return kPass5Fields;
}

}  // namespace

void write_field(TextWriter& file, std::string_view tag, std::string_view value) {
  file.write_text(tag);
  file.write_line(value);
}

// The members are filled by position, so this order has to follow the declaration of
// StatementView. The result points into r, which must outlive it and stay unchanged meanwhile.
StatementView view_of(const StatementRecord& r) {
  return StatementView{r.address,  r.label,    r.formatted, r.logformat, r.instruction,
                       r.operand1, r.op1_value, r.operand2, r.op2_value, r.comment};
}

void write_record(TextWriter& file, const StatementView& record, PassLayout layout) {
  std::span<const Field> fields = fields_of(layout);
  std::string_view line_end = file.line_end();
  std::size_t size = 0;
  // The size must match what the loop below writes, to the byte. Five empty fields with a
  // one-character line end need 5 * (12 + 0 + 1) = 65 bytes.
  for (const Field& f : fields) size += kTagSize + (record.*(f.view)).size() + line_end.size();
  // The whole record straight into the output buffer, in one piece.
  char* out = file.room(size);
  // Without room for the whole record in one piece, the same fields go out one at a time through
  // the writer.
  if (out == nullptr) {
    for (const Field& f : fields) write_field(file, f.tag, record.*(f.view));
    return;
  }
  for (const Field& f : fields) {
    std::string_view value = record.*(f.view);
    std::memcpy(out, f.tag.data(), kTagSize);
    out += kTagSize;
    // Most fields are empty: a call to copy nothing costs more than the test.
    if (!value.empty()) std::memcpy(out, value.data(), value.size());
    out += value.size();
    *out++ = line_end[0];
    // A line end is one or two characters long, and the size counted above already includes the
    // second.
    if (line_end.size() == 2) *out++ = line_end[1];
  }
}

void write_record(TextWriter& file, const StatementRecord& record, PassLayout layout) {
  write_record(file, view_of(record), layout);
}

// Clears all ten fields, not just those of the layout, so that a record reused in a loop keeps
// nothing from the statement before.
void read_record(InputFile& file, PassLayout layout, StatementRecord& record) {
  // Each field is copied before the next is read, so its view may lapse.
  for (const Field& f : kPass5Fields) (record.*(f.text)).clear();
  // Lines are matched to fields by position alone; the tag is passed over without being compared.
  for (const Field& f : fields_of(layout)) {
    std::string_view value = file.read_line_view(kTagSize);
    if (!value.empty()) (record.*(f.text)).append(value);
  }
}

void read_record(InputFile& file, PassLayout layout, StatementView& record) {
  std::span<const Field> fields = fields_of(layout);
  // Sized for the longest layout, that of pass 5; the span handed to read_lines is cut down to the
  // fields in use.
  std::string_view values[std::size(kPass5Fields)];
  file.read_lines(std::span(values, fields.size()), kTagSize);
  // Fields that the layout lacks become empty instead of keeping views from an earlier record.
  record = StatementView{};
  for (std::size_t i = 0; i < fields.size(); ++i) record.*(fields[i].view) = values[i];
}

TextPieces statement_text(const StatementRecord& record) {
  return statement_pieces(record.label, record.instruction, record.operand1, record.operand2,
                          record.comment);
}

}  // namespace vorel2
