/*
 * Writes statement records as tagged lines and reads them back. A list of Field entries per layout
 * drives both directions: the writer emits the fields in list order and the readers assign lines
 * to fields by position alone. A file must therefore be read with the field list it was written
 * with. Writing goes through views, while reading fills either owned strings or views into the
 * reader's buffer.
 */
#include "model/statement_record.h"

#include <cstring>
#include <iterator>
#include <span>

#include "base/conversions.h"

namespace vorel2 {
namespace {

// Every field line begins with a tag of this many characters.
constexpr std::size_t kTagSize = 12;

// Ties a tag to the same field in both record types. The two pointers must agree, because records
// are written through view and may be read back through text.
struct Field {
  std::string_view tag;  // kTagSize characters
  std::string StatementRecord::*text;
  std::string_view StatementView::*view;
};

// Tags are padded on the left to exactly kTagSize characters; write_record_as copies that many
// bytes whatever the tag's real length.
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
constexpr Field kPass5Fields[] = {kAddress,  kLabel,    kFormatted, kLogformat, kInstruction,
                                  kOperand1, kOp1Value, kOperand2,  kOp2Value,  kComment};

// The order here is the order of lines in the file. The comment must stay last, because
// read_checked_record takes it from the final position.
constexpr Field kPass12Fields[] = {kLabel, kInstruction, kOperand1, kOperand2, kComment};
constexpr Field kPass3Fields[] = {kAddress, kLabel, kInstruction, kOperand1, kOperand2, kComment};
constexpr Field kPass4Fields[] = {kAddress,  kLabel,    kInstruction, kOperand1,
                                  kOp1Value, kOperand2, kOp2Value,    kComment};

constexpr std::span<const Field> fields_of(PassLayout layout) {
  constexpr std::span<const Field> kPass12 = kPass12Fields;
  constexpr std::span<const Field> kPass3 = kPass3Fields;
  constexpr std::span<const Field> kPass4 = kPass4Fields;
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

// The initialisers are matched by position, so their order must follow the declaration of
// StatementView. The views are good while the record lives and its strings are unchanged.
StatementView view_of(const StatementRecord& r) {
  return StatementView{r.address,  r.label,     r.formatted, r.logformat, r.instruction,
                       r.operand1, r.op1_value, r.operand2,  r.op2_value, r.comment};
}

namespace {

// One function for each layout, so that the loops over its fields are
// unrolled with the tags and the field offsets as constants.
template <PassLayout kLayout>
void write_record_as(TextWriter& file, const StatementView& record) {
  constexpr std::span<const Field> fields = fields_of(kLayout);
  std::string_view line_end = file.line_end();
  std::size_t size = 0;
  // Adds up the exact byte count first. With kPass2, label loop, instruction JUMP, operand1 loop,
  // the rest empty and a one-character line end, it is 5 * 13 + 12 = 77.
  for (const Field& f : fields) size += kTagSize + (record.*(f.view)).size() + line_end.size();
  // The whole record straight into the output buffer, in one piece.
  char* out = file.room(size);
  // Without a block of that size, the record goes out field by field with the same content.
  if (out == nullptr) {
    for (const Field& f : fields) write_field(file, f.tag, record.*(f.view));
    return;
  }
  // This loop must fill exactly the bytes counted above, since nothing later tells the file how
  // many were used. The line end is taken to be one or two characters long.
  for (const Field& f : fields) {
    std::string_view value = record.*(f.view);
    std::memcpy(out, f.tag.data(), kTagSize);
    out += kTagSize;
    // Most fields are empty: a call to copy nothing costs more than the test.
    if (!value.empty()) std::memcpy(out, value.data(), value.size());
    out += value.size();
    *out++ = line_end[0];
    if (line_end.size() == 2) *out++ = line_end[1];
  }
}

}  // namespace

// Passes 1 and 2 have the same fields, so they share one instantiation.
void write_record(TextWriter& file, const StatementView& record, PassLayout layout) {
  switch (layout) {
    case PassLayout::kPass1:
    case PassLayout::kPass2: return write_record_as<PassLayout::kPass2>(file, record);
    case PassLayout::kPass3: return write_record_as<PassLayout::kPass3>(file, record);
    case PassLayout::kPass4: return write_record_as<PassLayout::kPass4>(file, record);
    case PassLayout::kPass5: return write_record_as<PassLayout::kPass5>(file, record);
  }
}

void write_record(TextWriter& file, const StatementRecord& record, PassLayout layout) {
  write_record(file, view_of(record), layout);
}

void read_record(InputFile& file, PassLayout layout, StatementRecord& record) {
  // The fields as views first: the reader finds the ends of all of them in
  // one sweep over the record.
  std::span<const Field> fields = fields_of(layout);
  // Sized for the largest layout; the span handed to read_lines covers just the fields of this
  // one.
  std::string_view values[std::size(kPass5Fields)];
  file.read_lines(std::span(values, fields.size()), kTagSize);
  // Clears all the fields, not just those of the layout, so that nothing from the previous
  // statement remains: a kPass3 read also empties formatted and op1_value.
  for (const Field& f : kPass5Fields) (record.*(f.text)).clear();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // clear and append: cheaper than assign, which allows for aliasing.
    if (!values[i].empty()) (record.*(fields[i].text)).append(values[i]);
  }
}

// Works like read_record up to the last field. For kPass2, values 0 to 3 are copied and value 4
// becomes the comment view; record.comment itself stays empty, so callers must use the separate
// view.
void read_checked_record(InputFile& file, PassLayout layout, StatementRecord& record,
                         std::string_view& comment) {
  std::span<const Field> fields = fields_of(layout);
  std::string_view values[std::size(kPass5Fields)];
  file.read_lines(std::span(values, fields.size()), kTagSize);
  for (const Field& f : kPass5Fields) (record.*(f.text)).clear();
  // The comment is the last field of every layout.
  for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
    if (!values[i].empty()) (record.*(fields[i].text)).append(values[i]);
  }
  comment = values[fields.size() - 1];
}

// Replaces the view of the record's empty comment. The result depends on both the record and the
// reader's buffer, so it must be used before the next read.
StatementView checked_view(const StatementRecord& record, std::string_view comment) {
  StatementView view = view_of(record);
  view.comment = comment;
  return view;
}

void read_record(InputFile& file, PassLayout layout, StatementView& record) {
  std::span<const Field> fields = fields_of(layout);
  std::string_view values[std::size(kPass5Fields)];
  file.read_lines(std::span(values, fields.size()), kTagSize);
  // The reset empties the fields that the layout lacks, which would otherwise keep views from an
  // earlier read.
  record = StatementView{};
  for (std::size_t i = 0; i < fields.size(); ++i) record.*(fields[i].view) = values[i];
}

}  // namespace vorel2
