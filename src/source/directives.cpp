#include "source/directives.h"

#include "base/helpers.h"
#include "model/statement_errors.h"
#include "base/text.h"

namespace vorel2 {
namespace {

bool looks_like_value(const std::string& upper) {
  return upper.size() == 2 && all_hex_digits(upper);
}

bool looks_like_default_register(const std::string& upper) {
  return upper.size() == 3 && upper[0] == 'S' && (upper[1] == '0' || upper[1] == '1') &&
         is_hex_digit(upper[2]);
}

void store_constant(RunState& run, const StatementRecord& statement) {
  ConstantTable& table = run.constants;
  if (table.constant_count() >= table.capacity) {
    report_too_many(run, "constant labels", table.capacity);
    blame(run, StatementField::operand1);
    return;
  }
  if (!find_constant(table, statement.operand1, table.constant_count()).empty()) {
    report_error(run, {"ERROR - Duplicate constant label specified: " + statement.operand1,
                       "        All constant labels must be unique."});
    blame(run, StatementField::operand1);
    return;
  }
  table.add({statement.operand1, statement.operand2});
}

}  // namespace

void check_address_directive(RunState& run, StatementRecord& statement) {
  if (!statement.operand2.empty()) {
    report_error(run, {"ERROR - Too many Operands for ADDRESS directive."});
  }
  if (statement.operand1.empty()) {
    report_error(run, {"ERROR - Missing operand for ADDRESS directive.",
                       "        Hexadecimal address in range '000' to '3FF' required."});
  } else if (!check_address_text(run.console, statement.operand1)) {
    blame(run, StatementField::operand1);
    add_error_lines(run, {"        3-digit hexadecimal address in range '000' to '3FF' required."});
  } else {
    statement.operand1 = upper_case(statement.operand1);
  }
}

void check_constant_directive(RunState& run, StatementRecord& statement) {
  if (statement.operand1.empty()) {
    report_error(run, {"ERROR - No operands specified for CONSTANT directive."});
    return;
  }
  if (!check_name_text(run.console, statement.operand1)) {
    run.error_found = true;
    blame(run, StatementField::operand1);
  } else if (looks_like_value(upper_case(statement.operand1))) {
    report_error(run, {"ERROR - Inappropriate constant label: " + statement.operand1,
                       "        Label supplied can be confused with a 2-digit",
                       "        hexadecimal value."});
    blame(run, StatementField::operand1);
  }
  if (statement.operand2.empty()) {
    report_error(run, {"ERROR - Missing second operand for CONSTANT directive."});
  } else {
    statement.operand2 = upper_case(statement.operand2);
    if (!check_constant_text(run.console, statement.operand2)) {
      blame(run, StatementField::operand2);
      add_error_lines(run,
                      {"        2-digit hexadecimal constant in range '00' to 'FF' required."});
    }
  }
  if (run.error_found) return;
  store_constant(run, statement);
}

void check_namereg_directive(RunState& run, StatementRecord& statement) {
  if (statement.operand1.empty()) {
    report_error(run, {"ERROR - No operands specified for NAMEREG directive."});
    return;
  }
  if (statement.operand2.empty()) {
    report_error(run, {"ERROR - Missing second operand for NAMEREG directive."});
    return;
  }
  if (!check_name_text(run.console, statement.operand2)) {
    run.error_found = true;
    blame(run, StatementField::operand2);
    return;
  }
  std::string upper = upper_case(statement.operand2);
  if (looks_like_value(upper)) {
    report_error(run, {"ERROR - Inappropriate register name: " + statement.operand2,
                       "        Name supplied can be confused with a 2-digit",
                       "        hexadecimal value."});
    blame(run, StatementField::operand2);
  }
  if (looks_like_default_register(upper)) {
    report_error(
        run, {"ERROR - Inappropriate register name: " + statement.operand2,
              "        Name supplied is the same as a default register name",
              "        in the range 's00' to 's1F'.", "        A more unique name is required."});
    blame(run, StatementField::operand2);
  }
}

}  // namespace vorel2
