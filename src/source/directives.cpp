/*
 * Checks the operands of three assembler directives and stores the constants that pass. Where the
 * checks do not depend on each other they carry on after a fault, so one statement can give
 * several reports. The shared state is the RunState: faults are recorded there through
 * report_error(), and check_constant_directive() consults error_found before it lets
 * store_constant() touch the table.
 */
#include "source/directives.h"

#include <optional>
#include <utility>

#include "base/conversions.h"
#include "base/text.h"
#include "model/statement_errors.h"

namespace vorel2 {
namespace {

// Either letter case: the word is tested before it is upper-cased.
bool looks_like_value(std::string_view word) {
  // "3f" and "AB" count as values, while "3G" and "3FF" do not.
  return word.size() == 2 && all_hex_digits(upper_case(word));
}

// Expects text already in upper case, since a small "s" does not match. S00 to S1F are accepted
// and S20 is not.
bool looks_like_default_register(const std::string& upper) {
  return upper.size() == 3 && upper[0] == 'S' && (upper[1] == '0' || upper[1] == '1') &&
         is_hex_digit(upper[2]);
}

void store_constant(RunState& run, const StatementRecord& statement) {
  ConstantTable& table = run.constants;
  // The limit is tested before the label, so a full table reports too many constants even when the
  // label is also a duplicate.
  if (table.constant_count() >= table.capacity) {
    report_too_many(run, ErrorKind::too_many_constants, StatementField::operand1,
                    statement.operand1, "constant labels", table.capacity);
    return;
  }
  // A stored constant has a value, so an earlier row of the label is the
  // duplicate find_constant over every row would give.
  if (!table.add_new({statement.operand1, statement.operand2})) {
    report_error(run, ErrorKind::duplicate_constant, StatementField::operand1, statement.operand1,
                 {"ERROR - Duplicate constant label specified: " + statement.operand1,
                  "        All constant labels must be unique."});
    return;
  }
  // The map is optional. It gets its entry only after the table has accepted the constant, so a
  // refused one leaves no trace in it.
  if (run.map != nullptr) {
    run.map->constants.push_back({statement.operand1, statement.operand2, run.place.line,
                                  run.place.columns.operand1.column});
  }
}

}  // namespace

void check_address_directive(RunState& run, StatementRecord& statement) {
  // A surplus operand does not end the check, and the first operand is still examined below.
  if (!statement.operand2.empty()) {
    report_error(run, ErrorKind::too_many_operands, StatementField::statement, statement.operand2,
                 {"ERROR - Too many Operands for ADDRESS directive."});
  }
  if (statement.operand1.empty()) {
    report_error(run, ErrorKind::missing_operand, StatementField::statement, "",
                 {"ERROR - Missing operand for ADDRESS directive.",
                  "        Hexadecimal address in range '000' to '3FF' required."});
  } else if (std::optional<StatementError> error = address_text_error(statement.operand1)) {
    report_error(run, std::move(*error), ErrorKind::invalid_address, StatementField::operand1,
                 {"        3-digit hexadecimal address in range '000' to '3FF' required."});
  } else {
    // Only a valid address is upper-cased, so a faulty one keeps the spelling of the source.
    make_upper_case(statement.operand1);
  }
}

void check_constant_directive(RunState& run, StatementRecord& statement) {
  if (statement.operand1.empty()) {
    report_error(run, ErrorKind::missing_operand, StatementField::statement, "",
                 {"ERROR - No operands specified for CONSTANT directive."});
    return;
  }
  // At most one fault is reported for the label, and the value is checked either way. A label "3F"
  // without a value therefore gives two reports, one for each operand.
  if (std::optional<StatementError> error = name_text_error(statement.operand1)) {
    report_error(run, std::move(*error), ErrorKind::invalid_name, StatementField::operand1);
  } else if (looks_like_value(statement.operand1)) {
    report_error(
        run, ErrorKind::name_like_value, StatementField::operand1, statement.operand1,
        {"ERROR - Inappropriate constant label: " + statement.operand1,
         "        Label supplied can be confused with a 2-digit", "        hexadecimal value."});
  }
  if (statement.operand2.empty()) {
    report_error(run, ErrorKind::missing_operand, StatementField::statement, "",
                 {"ERROR - Missing second operand for CONSTANT directive."});
  } else {
    // Comes before the test, so "ff" is judged and stored as "FF". Unlike an address, a faulty
    // value stays upper-cased as well.
    make_upper_case(statement.operand2);
    if (std::optional<StatementError> error = constant_text_error(statement.operand2)) {
      report_error(run, std::move(*error), ErrorKind::invalid_constant, StatementField::operand2,
                   {"        2-digit hexadecimal constant in range '00' to 'FF' required."});
    }
  }
  // A pass that runs again has stored the constant already.
  if (run.error_found || run.replay) return;
  // error_found belongs to the run and is not cleared here, so a fault already on record also
  // keeps this constant out of the table.
  store_constant(run, statement);
}

// The first operand is only checked for being present. Each of the first three faults ends the
// check, because what follows needs a well-formed name in the second operand.
void check_namereg_directive(RunState& run, StatementRecord& statement) {
  if (statement.operand1.empty()) {
    report_error(run, ErrorKind::missing_operand, StatementField::statement, "",
                 {"ERROR - No operands specified for NAMEREG directive."});
    return;
  }
  if (statement.operand2.empty()) {
    report_error(run, ErrorKind::missing_operand, StatementField::statement, "",
                 {"ERROR - Missing second operand for NAMEREG directive."});
    return;
  }
  if (std::optional<StatementError> error = name_text_error(statement.operand2)) {
    report_error(run, std::move(*error), ErrorKind::invalid_name, StatementField::operand2);
    return;
  }
  // Works on a copy, so the statement keeps the name in the letter case of the source.
  std::string upper = upper_case(statement.operand2);
  if (looks_like_value(upper)) {
    report_error(
        run, ErrorKind::name_like_value, StatementField::operand2, statement.operand2,
        {"ERROR - Inappropriate register name: " + statement.operand2,
         "        Name supplied can be confused with a 2-digit", "        hexadecimal value."});
  }
  // Cannot apply together with the fault above, which needs two characters where this one needs
  // three.
  if (looks_like_default_register(upper)) {
    report_error(
        run, ErrorKind::name_like_register, StatementField::operand2, statement.operand2,
        {"ERROR - Inappropriate register name: " + statement.operand2,
         "        Name supplied is the same as a default register name",
         "        in the range 's00' to 's1F'.", "        A more unique name is required."});
  }
}

}  // namespace vorel2
