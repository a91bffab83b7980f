#include "source/pass2_check_statements.h"

#include "base/helpers.h"
#include "model/statement_errors.h"
#include "base/text.h"
#include "source/directives.h"
#include "isa/instruction_set.h"
#include "model/statement_record.h"

namespace vorel2 {
namespace {

const char kFlagTestLine[] = "        Valid flag tests are 'Z', 'NZ', 'C' and 'NC.";

void check_labels(RunState& run, const StatementRecord& s) {
  if (!check_name_text(run.console, s.label)) {
    run.error_found = true;
    blame(run, StatementField::label);
  }
  std::string upper = upper_case(s.label);
  if (upper.size() == 3 && all_hex_digits(upper)) {
    report_error(run, {"ERROR - Inappropriate label: " + s.label,
                       "        Label supplied can be confused with a 3-digit",
                       "        absolute hexadecimal address."});
    blame(run, StatementField::label);
  }
}

void check_jump_or_call(RunState& run, StatementRecord& s) {
  if (!s.operand2.empty()) {
    s.operand1 = upper_case(s.operand1);
    if (!is_flag_test(s.operand1)) {
      report_error(run, {"ERROR - Invalid first operand: " + s.operand1, kFlagTestLine});
      blame(run, StatementField::operand1);
    }
  } else if (s.operand1.empty()) {
    report_error(run, {"ERROR - No operand(s) specified for " + s.instruction + " instruction."});
  }
}

void check_return(RunState& run, StatementRecord& s) {
  if (!s.operand2.empty()) report_error(run, {"ERROR - Too many Operands for RETURN instruction."});
  if (!s.operand1.empty()) {
    s.operand1 = upper_case(s.operand1);
    if (!is_flag_test(s.operand1)) {
      report_error(run, {"ERROR - Invalid operand: " + s.operand1, kFlagTestLine});
      blame(run, StatementField::operand1);
    }
  }
}

void check_two_operands(RunState& run, const StatementRecord& s) {
  if (s.operand1.empty()) {
    report_error(run, {"ERROR - No operands specified for " + s.instruction + " instruction."});
  }
  if (s.operand2.empty() && !run.error_found) {
    report_error(run,
                 {"ERROR - No second operand specified for " + s.instruction + " instruction."});
  }
}

void check_shift_or_rotate(RunState& run, const StatementRecord& s) {
  if (!s.operand2.empty()) {
    report_error(run, {"ERROR - Too many Operands for " + s.instruction + " instruction."});
  }
  if (s.operand1.empty()) {
    report_error(run, {"ERROR - No operand specified for " + s.instruction + " instruction."});
  }
}

void check_returni(RunState& run, StatementRecord& s) {
  if (!s.operand2.empty())
    report_error(run, {"ERROR - Too many Operands for RETURNI instruction."});
  s.operand1 = upper_case(s.operand1);
  if (!run.error_found && s.operand1 != kEnableWord && s.operand1 != kDisableWord) {
    report_error(run, {"ERROR - Invalid operand: " + s.operand1,
                       "        Valid operands for RETURNI are 'ENABLE' and 'DISABLE'."});
    blame(run, StatementField::operand1);
  }
}

void check_interrupt_switch(RunState& run, StatementRecord& s) {
  // The message names ENABLE for DISABLE as well.
  if (!s.operand2.empty()) report_error(run, {"ERROR - Too many Operands for ENABLE instruction."});
  s.operand1 = upper_case(s.operand1);
  if (!run.error_found && s.operand1 != kInterruptWord) {
    report_error(
        run, {"ERROR - Invalid operand: " + s.operand1, "        Valid operand is 'INTERRUPT'."});
    blame(run, StatementField::operand1);
  }
}

void check_operands(RunState& run, StatementRecord& s, OperandForm form) {
  switch (form) {
    case OperandForm::kAddress: return check_jump_or_call(run, s);
    case OperandForm::kOptionalFlag: return check_return(run, s);
    case OperandForm::kRegisterAndOperand:
    case OperandForm::kRegisterAndPort: return check_two_operands(run, s);
    case OperandForm::kRegister: return check_shift_or_rotate(run, s);
    case OperandForm::kEnableOrDisable: return check_returni(run, s);
    case OperandForm::kInterrupt: return check_interrupt_switch(run, s);
  }
}

void check_instruction(RunState& run, StatementRecord& s) {
  const std::string& m = s.instruction;
  if (m.empty()) return;
  const Instruction* instruction = find_instruction(m);
  if (instruction != nullptr)
    check_operands(run, s, instruction->form);
  else if (m == "ADDRESS")
    check_address_directive(run, s);
  else if (m == "CONSTANT")
    check_constant_directive(run, s);
  else if (m == "NAMEREG")
    check_namereg_directive(run, s);
  else {
    report_error(run, {"ERROR - " + m + " is not a valid instruction."});
    blame(run, StatementField::instruction);
  }
}

}  // namespace

void check_statements(RunState& run) {
  write_pass_heading(run.console, "PASS 2 - Testing Instructions");
  run.error_found = false;
  begin_observed_pass(run, 2);
  InputFile pass1 = InputFile::open_for_reading(run.work_file("pass1.dat"));
  TextWriter pass2 = TextWriter::open_for_writing(run.work_file("pass2.dat"));
  run.constants.clear();
  StatementRecord s;
  std::string_view comment;
  do {
    read_checked_record(pass1, PassLayout::kPass1, s, comment);
    run.console.write_line(statement_text(s, comment));
    begin_statement(run);
    check_labels(run, s);
    s.instruction = upper_case(s.instruction);
    check_instruction(run, s);
    end_statement(run);
    write_record(pass2, checked_view(s, comment), PassLayout::kPass2);
  } while (pass_goes_on(run, pass1));
  pass1.close();
  pass2.close();
  write_constant_listing(run.constants, run.work_file("constant.txt"));
}

}  // namespace vorel2
