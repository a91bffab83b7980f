/*
 * Checks the form of each statement, one record at a time, before addresses and operand values are
 * worked out. check_statement tests the label, upper-cases the mnemonic and looks it up; the
 * instruction's OperandForm then picks the operand check, while directives have checks of their
 * own. Faults go through report_error, and run.error_found both silences follow-up messages and
 * ends the file loop. The checks rewrite flag tests and fixed words in upper case within the
 * record itself, and later passes compare against that text. redo_passed_statement repeats these
 * rewrites alone for a replay.
 */
#include "source/pass2_check_statements.h"

#include <optional>
#include <utility>

#include "base/console_lines.h"
#include "base/text.h"
#include "isa/instruction_set.h"
#include "model/constant_table.h"
#include "model/statement_errors.h"
#include "model/statement_record.h"
#include "source/directives.h"

namespace vorel2 {
namespace {

const char kFlagTestLine[] = "        Valid flag tests are 'Z', 'NZ', 'C' and 'NC.";

void check_labels(RunState& run, const StatementRecord& s) {
  if (std::optional<StatementError> error = name_text_error(s.label)) {
    report_error(run, std::move(*error), ErrorKind::invalid_name, StatementField::label);
  }
  // Pass 4 looks a jump target up as a label before trying it as an address, so a label "0AB"
  // would hide address 0AB. Lower case counts too: "0ab" is refused just the same.
  if (s.label.size() == 3 && all_hex_digits(upper_case(s.label))) {
    report_error(run, ErrorKind::name_like_address, StatementField::label, s.label,
                 {"ERROR - Inappropriate label: " + s.label,
                  "        Label supplied can be confused with a 3-digit",
                  "        absolute hexadecimal address."});
  }
}

void check_jump_or_call(RunState& run, StatementRecord& s) {
  // A second operand makes the first one a flag test: "JUMP NZ, loop" has operand1 "NZ" and
  // operand2 "loop". In "JUMP loop" operand1 is the target and keeps its letter case, because
  // labels are case sensitive.
  if (!s.operand2.empty()) {
    make_upper_case(s.operand1);
    if (!is_flag_test(s.operand1)) {
      report_error(run, ErrorKind::invalid_flag_test, StatementField::operand1, s.operand1,
                   {"ERROR - Invalid first operand: " + s.operand1, kFlagTestLine});
    }
  } else if (s.operand1.empty()) {
    report_error(run, ErrorKind::missing_operand, StatementField::statement, "",
                 {"ERROR - No operand(s) specified for " + s.instruction + " instruction."});
  }
}

void check_return(RunState& run, StatementRecord& s) {
  if (!s.operand2.empty()) {
    report_error(run, ErrorKind::too_many_operands, StatementField::statement, s.operand2,
                 {"ERROR - Too many Operands for RETURN instruction."});
  }
  // No operand at all is valid here, so only text that is present is tested. This runs even after
  // the report above, so one statement can give both messages.
  if (!s.operand1.empty()) {
    make_upper_case(s.operand1);
    if (!is_flag_test(s.operand1)) {
      report_error(run, ErrorKind::invalid_flag_test, StatementField::operand1, s.operand1,
                   {"ERROR - Invalid operand: " + s.operand1, kFlagTestLine});
    }
  }
}

void check_two_operands(RunState& run, const StatementRecord& s) {
  if (s.operand1.empty()) {
    report_error(run, ErrorKind::missing_operand, StatementField::statement, "",
                 {"ERROR - No operands specified for " + s.instruction + " instruction."});
  }
  // With operand1 missing, the report above has been made and a second one would only repeat it;
  // the error_found test holds it back. A fault found earlier in the same statement, such as in
  // the label, holds it back as well.
  if (s.operand2.empty() && !run.error_found) {
    report_error(run, ErrorKind::missing_operand, StatementField::statement, "",
                 {"ERROR - No second operand specified for " + s.instruction + " instruction."});
  }
}

void check_shift_or_rotate(RunState& run, const StatementRecord& s) {
  if (!s.operand2.empty()) {
    report_error(run, ErrorKind::too_many_operands, StatementField::statement, s.operand2,
                 {"ERROR - Too many Operands for " + s.instruction + " instruction."});
  }
  if (s.operand1.empty()) {
    report_error(run, ErrorKind::missing_operand, StatementField::statement, "",
                 {"ERROR - No operand specified for " + s.instruction + " instruction."});
  }
}

void check_returni(RunState& run, StatementRecord& s) {
  if (!s.operand2.empty()) {
    report_error(run, ErrorKind::too_many_operands, StatementField::statement, s.operand2,
                 {"ERROR - Too many Operands for RETURNI instruction."});
  }
  make_upper_case(s.operand1);
  // An empty operand1 equals neither word and is reported here too, so a missing operand needs no
  // test of its own. After a report of too many operands this one is left out.
  if (!run.error_found && s.operand1 != kEnableWord && s.operand1 != kDisableWord) {
    report_error(run, ErrorKind::invalid_fixed_word, StatementField::operand1, s.operand1,
                 {"ERROR - Invalid operand: " + s.operand1,
                  "        Valid operands for RETURNI are 'ENABLE' and 'DISABLE'."});
  }
}

void check_interrupt_switch(RunState& run, StatementRecord& s) {
  // The message names ENABLE for DISABLE as well.
  if (!s.operand2.empty()) {
    report_error(run, ErrorKind::too_many_operands, StatementField::statement, s.operand2,
                 {"ERROR - Too many Operands for ENABLE instruction."});
  }
  make_upper_case(s.operand1);
  if (!run.error_found && s.operand1 != kInterruptWord) {
    report_error(
        run, ErrorKind::invalid_fixed_word, StatementField::operand1, s.operand1,
        {"ERROR - Invalid operand: " + s.operand1, "        Valid operand is 'INTERRUPT'."});
  }
}

void check_operands(RunState& run, StatementRecord& s, OperandForm form) {
  // There is no default case: a form added to OperandForm without a case here would pass with its
  // operands unchecked.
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
  // A line with only a label or a comment has no mnemonic and nothing more to check.
  if (m.empty()) return;
  // The lookup and the directive comparisons need the mnemonic in upper case already, which
  // check_statement sees to before the call.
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
    report_error(run, ErrorKind::unknown_instruction, StatementField::instruction, m,
                 {"ERROR - " + m + " is not a valid instruction."});
  }
}

}  // namespace

void begin_check_statements(RunState& run) {
  run.pass = 2;
  run.error_found = false;
  // A replay still needs the pass number and a cleared error_found, but it must keep the
  // constants: redo_passed_statement stores none, so a table emptied here would stay empty.
  if (run.replay) return;
  write_pass_heading(run.console, "PASS 2 - Testing Instructions");
  run.constants.clear();
}

void check_statement(RunState& run, StatementRecord& s, std::string_view comment) {
  if (run.echo) run.console.write_line(statement_text(s, comment));
  // Set twice on purpose: during the label check run.instruction holds the mnemonic as written,
  // afterwards its upper-case form.
  run.instruction = s.instruction;
  check_labels(run, s);
  make_upper_case(s.instruction);
  run.instruction = s.instruction;
  check_instruction(run, s);
}

// Must change the record just as the checks do, so a check that starts to upper-case another
// operand needs the same step here. For example, "constant lim, 0f" becomes "CONSTANT" with
// operand2 "0F", while the name "lim" stays as written.
void redo_passed_statement(RunState& run, StatementRecord& s) {
  make_upper_case(s.instruction);
  run.instruction = s.instruction;
  const std::string_view m = s.instruction;
  if (const Instruction* instruction = find_instruction(m)) {
    switch (instruction->form) {
      case OperandForm::kAddress:
        // The flag test of a conditional JUMP or CALL.
        if (!s.operand2.empty()) make_upper_case(s.operand1);
        break;
      case OperandForm::kOptionalFlag:
      case OperandForm::kEnableOrDisable:
      case OperandForm::kInterrupt: make_upper_case(s.operand1); break;
      // The register forms keep their operands as written, since names given by the user are case
      // sensitive.
      default: break;
    }
  } else if (m == "ADDRESS") {
    make_upper_case(s.operand1);
  } else if (m == "CONSTANT") {
    make_upper_case(s.operand2);
  }
}

void check_statements(RunState& run, const std::string& pass1_path, const std::string& pass2_path,
                      const std::string& listing_path) {
  begin_check_statements(run);
  InputFile pass1 = InputFile::open_for_reading(pass1_path);
  TextWriter pass2 = TextWriter::open_for_writing(pass2_path);
  StatementRecord s;
  std::string_view comment;
  do {
    read_checked_record(pass1, PassLayout::kPass1, s, comment);
    check_statement(run, s, comment);
    // The record is written before error_found is tested, so the faulty statement is the last one
    // in the output. The write also comes before the next read, while the comment view still
    // belongs to this record.
    write_record(pass2, checked_view(s, comment), PassLayout::kPass2);
  } while (!run.error_found && !pass1.at_end());
  pass1.close();
  pass2.close();
  // Written after a fault as well, then with the constants stored up to that point.
  write_constant_listing(run.constants, listing_path);
}

}  // namespace vorel2
