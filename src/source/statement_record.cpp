#include "source/statement_record.h"

#include <algorithm>
#include <span>

#include "driver/helpers.h"

namespace vorel2 {
namespace {

struct Field {
  std::string_view tag;
  std::string StatementRecord::*member;
};

constexpr Field kAddress{"    ADDRESS-", &StatementRecord::address};
constexpr Field kLabel{"      LABEL-", &StatementRecord::label};
constexpr Field kFormatted{"  FORMATTED-", &StatementRecord::formatted};
constexpr Field kLogformat{"  LOGFORMAT-", &StatementRecord::logformat};
constexpr Field kInstruction{"INSTRUCTION-", &StatementRecord::instruction};
constexpr Field kOperand1{"   OPERAND1-", &StatementRecord::operand1};
constexpr Field kOp1Value{"  OP1 VALUE-", &StatementRecord::op1_value};
constexpr Field kOperand2{"   OPERAND2-", &StatementRecord::operand2};
constexpr Field kOp2Value{"  OP2 VALUE-", &StatementRecord::op2_value};
constexpr Field kComment{"    COMMENT-", &StatementRecord::comment};

std::span<const Field> fields_of(PassLayout layout) {
  static constexpr Field kPass12[] = {kLabel, kInstruction, kOperand1, kOperand2, kComment};
  static constexpr Field kPass3[] = {kAddress, kLabel, kInstruction, kOperand1, kOperand2,
                                     kComment};
  static constexpr Field kPass4[] = {kAddress, kLabel, kInstruction, kOperand1,
                                     kOp1Value, kOperand2, kOp2Value, kComment};
  static constexpr Field kPass5[] = {kAddress, kLabel, kFormatted, kLogformat, kInstruction,
                                     kOperand1, kOp1Value, kOperand2, kOp2Value, kComment};
  switch (layout) {
    case PassLayout::kPass1:
    case PassLayout::kPass2: return kPass12;
    case PassLayout::kPass3: return kPass3;
    case PassLayout::kPass4: return kPass4;
    case PassLayout::kPass5: break;
  }
  return kPass5;
}

}  // namespace

void write_field(TextWriter& file, std::string_view tag, const std::string& value) {
  file.write_text(tag);
  file.write_line(value);
}

std::string read_field(InputFile& file) {
  std::string value;
  read_field(file, value);
  return value;
}

void read_field(InputFile& file, std::string& value) {
  file.read_line(value, 12);  // the field's tag
}

void write_record(TextWriter& file, const StatementRecord& record, PassLayout layout) {
  for (const Field& f : fields_of(layout)) write_field(file, f.tag, record.*(f.member));
}

StatementRecord read_record(InputFile& file, PassLayout layout) {
  StatementRecord record;
  read_record(file, layout, record);
  return record;
}

void read_record(InputFile& file, PassLayout layout, StatementRecord& record) {
  for (const Field& f : fields_of(PassLayout::kPass5)) (record.*(f.member)).clear();
  for (const Field& f : fields_of(layout)) read_field(file, record.*(f.member));
}

std::string statement_text(const StatementRecord& record) {
  return statement_text(record.label, record.instruction, record.operand1, record.operand2,
                        record.comment);
}

}  // namespace vorel2
