/*
 * Replaces the names in operands with what they stand for: registers, constants, labels and
 * absolute numbers. Each statement is dispatched by its OperandForm; the resolved text goes to
 * op1_value and op2_value, and its kind to run.resolved1 and run.resolved2. Labels and constants
 * come from tables that must be complete before the pass begins, whereas register names change as
 * NAMEREG statements are met, so statements have to be taken in source order. Operands are often
 * rewritten in their standard form on the way. A fault is reported and the file loop stops after
 * that statement.
 */
#include "symbols/pass4_resolve_operands.h"

#include <array>
#include <optional>
#include <utility>

#include "base/console_lines.h"
#include "base/text.h"
#include "isa/instruction_set.h"
#include "model/statement_errors.h"
#include "model/statement_record.h"

namespace vorel2 {
namespace {

const char kDefaultNames[] = "        Default register names are in the range 's00' to 's1F'.";
const char kNameregReplaces[] = "        Note that NAMEREG directive replaces the default name,";
const char kConsistent[] = "        so check that user defined register names are consistant.";
const char kRegistersCaseSensitive[] = "        User defined register names are case sensitive.";
const char kConstantsDefined[] =
    "        Constant labels are defined using the CONSTANT directive.";
const char kAllCaseSensitive[] = "        All user defined labels and names are case sensitive.";
const char kRangeFF[] = "        in the range '00' to 'FF'.";
const char kBracketedOrConstant[] = "        in brackets or a constant label.";
const char kPortMayBeRegister[] =
    "        The second operand may also be a valid register name enclosed";
const char kPortDefaultNames[] =
    "        Default register names are in the range '(s00)' to '(s1F)'.";
const char kPortNameregReplaces[] =
    "        Note that NAMEREG directive replaces the default name.";

// A register by its name as written, or for three characters by its
// default-case form (first character lower case, the other two upper case,
// as a default name is stored), which then replaces the text.
std::optional<int> find_register_operand(const RunState& run, std::string& operand) {
  // The text as written comes first, so a register renamed "Abc" is found before the form "aBC" is
  // tried.
  int n = run.registers.find(operand);
  if (n >= 0) return n;
  // Default names have three characters, so an operand of any other length can match only as
  // written.
  if (operand.size() != 3) return std::nullopt;
  // Made in place: most three-character operands that are no register name
  // as written are constants, and need no string of their own.
  const std::array<char, 3> form = {lower_case_char(operand[0]), upper_case_char(operand[1]),
                                    upper_case_char(operand[2])};
  n = run.registers.find(std::string_view(form.data(), form.size()));
  if (n < 0) return std::nullopt;
  // Changed only after a match: "S1f" becomes "s1F". On failure the operand keeps its text, which
  // callers go on to look up as a constant or quote in a message.
  operand.assign(form.data(), form.size());
  return n;
}

// The register number stays -1 for every kind but a register.
void resolved_as(OperandResolution& r, OperandKind kind, std::string_view value, int n = -1) {
  r.kind = kind;
  r.register_number = n;
  r.value = value;
}

// Every register operand is the first one.
std::optional<int> resolve_register(RunState& run, std::string& operand, std::string& value) {
  // Callers may ignore an empty result, as the fault has been reported by then. The arithmetic and
  // port forms do so and go on to the second operand, so both operands of a statement can be
  // reported at once.
  std::optional<int> n = find_register_operand(run, operand);
  if (n) {
    value = register_value(*n);
    resolved_as(run.resolved1, OperandKind::register_, value, *n);
  } else {
    report_error(run, ErrorKind::invalid_register, StatementField::operand1, operand,
                 {"ERROR - Invalid register name: " + operand, kDefaultNames, kNameregReplaces,
                  kConsistent, kRegistersCaseSensitive});
  }
  return n;
}

// A short second operand as an absolute two-digit value; otherwise the
// validator's error, to which the caller adds its explanation.
std::optional<StatementError> resolve_absolute_value(RunState& run, std::string& operand,
                                                     std::string& value) {
  // The validator sees an upper-case copy, and operand and value are set only when it is accepted:
  // "0f" becomes "0F" in both, while refused text stays as the user wrote it.
  std::string upper = upper_case(operand);
  if (std::optional<StatementError> error = constant_text_error(upper)) return error;
  operand = upper;
  value = upper;
  resolved_as(run.resolved2, OperandKind::number, value);
  return std::nullopt;
}

// With a flag test, the flag goes to op1_value and the address to
// op2_value; both only once the target is resolved.
void place_jump_target(RunState& run, StatementRecord& s, const std::string& address,
                       OperandKind kind) {
  // With label loop at 01A, "JUMP loop" puts "01A" in op1_value. "JUMP NZ, loop" puts "NZ" in
  // op1_value and "01A" in op2_value.
  if (s.operand2.empty()) {
    s.op1_value = address;
    resolved_as(run.resolved1, kind, address);
  } else {
    s.op1_value = s.operand1;
    s.op2_value = address;
    resolved_as(run.resolved1, OperandKind::condition, s.operand1);
    resolved_as(run.resolved2, kind, address);
  }
}

void resolve_jump_target(RunState& run, StatementRecord& s) {
  // A reference, so that the upper-casing at the end reaches whichever operand holds the target.
  // The field chosen next must follow the same test, or a fault would be reported against the
  // wrong operand.
  std::string& target = s.operand2.empty() ? s.operand1 : s.operand2;
  StatementField field = s.operand2.empty() ? StatementField::operand1 : StatementField::operand2;
  // Labels are tried first and by exact case. Only a target that matches none is examined as a
  // number.
  if (const std::string* address = find_label(run.labels, target)) {
    place_jump_target(run, s, *address, OperandKind::label);
    return;
  }
  if (std::optional<StatementError> error = name_text_error(target)) {
    report_error(run, std::move(*error), ErrorKind::invalid_name, field,
                 {"        Correct Label or specify and absolute address in range '000' to "
                  "'3FF'."});
    return;
  }
  // The target is known by now to be no label. "400" consists of hex digits but lies past "3FF",
  // so it counts as an invalid address; "loop" has other letters and counts as an unknown label.
  if (std::optional<StatementError> error = address_text_error(target)) {
    // A target that is not even a number is a label that is not there.
    ErrorKind kind =
        all_hex_digits(upper_case(target)) ? ErrorKind::invalid_address : ErrorKind::unknown_label;
    report_error(run, std::move(*error), kind, field,
                 {"        Provide an absolute address or matching label.",
                  "        Note that labels are case sensitive.",
                  "        Absolute address must be in range '000' to '3FF'"});
    return;
  }
  // The operand itself changes along with its value: "3ff" is passed on as "3FF" in both.
  target = upper_case(target);
  place_jump_target(run, s, target, OperandKind::number);
}

void resolve_arithmetic(RunState& run, StatementRecord& s) {
  resolve_register(run, s.operand1, s.op1_value);
  // The order decides what a text means: register first, then constant, then absolute value. A
  // name that is both a register and a constant would be taken as the register, which is why
  // apply_namereg refuses such names.
  if (std::optional<int> n = find_register_operand(run, s.operand2)) {
    s.op2_value = register_value(*n);
    resolved_as(run.resolved2, OperandKind::register_, s.op2_value, *n);
    return;
  }
  // Searches the whole table, which pass 2 has filled, so a CONSTANT further down the source is
  // found as well.
  if (const std::string* constant =
          find_constant(run.constants, s.operand2, run.constants.constant_count())) {
    s.op2_value = *constant;
    resolved_as(run.resolved2, OperandKind::constant, *constant);
    return;
  }
  // Only one or two characters can be meant as a two-digit value, and for those the validator's
  // own message is used. Longer text gets the general message below, which lists everything the
  // operand could have been.
  if (s.operand2.size() < 3) {
    std::optional<StatementError> error = resolve_absolute_value(run, s.operand2, s.op2_value);
    if (!error) return;
    report_error(run, std::move(*error), ErrorKind::invalid_constant, StatementField::operand2,
                 {"        Absolute values must be specified as 2-digits hexadecimal", kRangeFF,
                  "        The second operand may also be a valid register name or",
                  "        constant label. Default register names are in the range",
                  "        's00' to 's1F'.", kNameregReplaces, kConsistent, kConstantsDefined,
                  kAllCaseSensitive});
    return;
  }
  report_error(run, ErrorKind::invalid_operand, StatementField::operand2, s.operand2,
               {"ERROR - Invalid second operand: " + s.operand2,
                "        This does not match a valid register name or",
                "        constant label. It is also invalid as an absolute value.", kDefaultNames,
                kNameregReplaces, kConsistent, kConstantsDefined,
                "        Absolute values must be specified as 2-digits hexadecimal", kRangeFF,
                kAllCaseSensitive});
}

// Needs an operand2 that begins with "(" and ends with ")", as resolve_port has tested. "( s0c )"
// gives the name "s0c" and, once found, the operand "(s0C)".
void resolve_register_port(RunState& run, StatementRecord& s) {
  std::string name = trim_blanks(std::string_view(s.operand2).substr(1, s.operand2.size() - 2));
  // Stored before the lookup so that a failure message quotes the name without its inner blanks.
  s.operand2 = "(" + name + ")";
  if (std::optional<int> n = find_register_operand(run, name)) {
    s.operand2 = "(" + name + ")";  // the name as resolved, e.g. S0c becomes s0C
    std::string_view value = register_value(*n);
    // The value keeps its brackets, which tell a port address held in a register from a fixed one.
    // It takes exactly three characters of the register's text.
    s.op2_value = {'(', value[0], value[1], value[2], ')'};
    resolved_as(run.resolved2, OperandKind::register_, s.op2_value, *n);
    return;
  }
  report_error(run, ErrorKind::invalid_register, StatementField::operand2, s.operand2,
               {"ERROR - Invalid register name in second operand: " + s.operand2,
                "        This does not match a valid register name.", kDefaultNames,
                kNameregReplaces, kConsistent, kRegistersCaseSensitive});
}

void resolve_port(RunState& run, StatementRecord& s) {
  resolve_register(run, s.operand1, s.op1_value);
  const std::string& port = s.operand2;
  // The length test comes first because front() and back() need a string that is not empty. It
  // also keeps the count size() - 2 in resolve_register_port from wrapping round below zero.
  if (port.size() >= 2 && port.front() == '(' && port.back() == ')') {
    resolve_register_port(run, s);
    return;
  }
  // Without brackets the text is never looked up as a register: a plain "s05" is a port only if a
  // constant has that name, and otherwise ends in the invalid port report.
  if (const std::string* constant =
          find_constant(run.constants, port, run.constants.constant_count())) {
    s.op2_value = *constant;
    resolved_as(run.resolved2, OperandKind::constant, *constant);
    return;
  }
  if (port.size() < 3) {
    std::optional<StatementError> error = resolve_absolute_value(run, s.operand2, s.op2_value);
    if (!error) return;
    report_error(run, std::move(*error), ErrorKind::invalid_constant, StatementField::operand2,
                 {"        Absolute port address must be specified as 2-digits hexadecimal",
                  kRangeFF, kPortMayBeRegister, kBracketedOrConstant, kPortDefaultNames,
                  kPortNameregReplaces, kConstantsDefined, kAllCaseSensitive});
    return;
  }
  report_error(run, ErrorKind::invalid_port, StatementField::operand2, port,
               {"ERROR - Invalid port address: " + port,
                "        This does not match a valid constant label.",
                "        It is also invalid as an absolute port address.", kConstantsDefined,
                "        Absolute port addresses must be specified as 2-digits hexadecimal",
                kRangeFF, kPortMayBeRegister, kBracketedOrConstant, kPortDefaultNames,
                kPortNameregReplaces, kAllCaseSensitive});
}

void apply_namereg(RunState& run, StatementRecord& s) {
  // The register is found by its current name, so one that has been renamed already must be given
  // here by its newer name.
  std::optional<int> n = resolve_register(run, s.operand1, s.op1_value);
  if (!n) return;
  // Two registers with one name could not be told apart by a lookup, so the new name must not be
  // in use, not even by the same register.
  if (run.registers.find(s.operand2) >= 0) {
    report_error(run, ErrorKind::duplicate_register_name, StatementField::operand2, s.operand2,
                 {"ERROR - Duplicate register name: " + s.operand2,
                  "        Name provided already matches an existing name for a register."});
    return;
  }
  if (find_constant(run.constants, s.operand2, run.constants.constant_count()) != nullptr) {
    report_error(run, ErrorKind::register_name_is_constant, StatementField::operand2, s.operand2,
                 {"ERROR - New register name identical to constant label: " + s.operand2,
                  "        Name provided already matches a named constant.",
                  "        Note that CONSTANT directive providing identical name",
                  "        may be located anywhere in the DVL file."});
    return;
  }
  // Takes effect from the next statement on; those before it were resolved with the old name. Both
  // checks above must have passed, as nothing here undoes a rename.
  run.registers.rename(*n, s.operand2);
  s.op2_value = s.operand2;
  resolved_as(run.resolved2, OperandKind::new_name, s.operand2);
  // A replay carries out the rename again but must not add a second entry for it to the map.
  if (run.map != nullptr && !run.replay) {
    run.map->registers.push_back(
        {s.operand2, s.op1_value, run.place.line, run.place.columns.operand2.column});
  }
}

// The other instructions and the directives ADDRESS and CONSTANT carry their
// operands on unchanged.
void pass_operands_on(StatementRecord& s) {
  s.op1_value = s.operand1;
  s.op2_value = s.operand2;
}

void pass_words_on(RunState& run, StatementRecord& s, OperandForm form) {
  pass_operands_on(s);
  // A RETURN without a flag test ends here, and run.resolved1 keeps the empty state it was given
  // at the start of the statement.
  if (s.operand1.empty()) return;
  resolved_as(run.resolved1,
              form == OperandForm::kOptionalFlag ? OperandKind::condition : OperandKind::word,
              s.operand1);
}

void resolve_instruction(RunState& run, StatementRecord& s, OperandForm form) {
  switch (form) {
    case OperandForm::kAddress: return resolve_jump_target(run, s);
    // A single register and nothing else, so op2_value and run.resolved2 are not touched.
    case OperandForm::kRegister: resolve_register(run, s.operand1, s.op1_value); return;
    case OperandForm::kRegisterAndOperand: return resolve_arithmetic(run, s);
    case OperandForm::kRegisterAndPort: return resolve_port(run, s);
    case OperandForm::kOptionalFlag:
    case OperandForm::kEnableOrDisable:
    case OperandForm::kInterrupt: return pass_words_on(run, s, form);
  }
}

void resolve_statement(RunState& run, StatementRecord& s) {
  // Compared in upper case, as pass 2 left it. A statement with no instruction matches nothing
  // below and passes through with its values as they came.
  const std::string& m = s.instruction;
  if (const Instruction* instruction = find_instruction(m)) {
    resolve_instruction(run, s, instruction->form);
  } else if (m == "NAMEREG") {
    apply_namereg(run, s);
  } else if (!m.empty()) {
    pass_operands_on(s);
  }
}

}  // namespace

// Labels and constants are left alone, since this pass only reads what passes 2 and 3 stored. The
// register names are reset even in a replay, because each NAMEREG is then applied again and would
// otherwise meet its own name as a duplicate.
void begin_resolve_operands(RunState& run) {
  run.pass = 4;
  if (!run.replay) write_pass_heading(run.console, "PASS 4 - Resolving Operands");
  // Every sweep of the pass renames the registers anew, statement by
  // statement.
  run.registers = RegisterNameTable{};
}

void resolve_statement_operands(RunState& run, StatementRecord& s, std::string_view comment) {
  if (run.echo) {
    run.console.write_text(s.address);
    run.console.write_text(" ");
    run.console.write_line(statement_text(s, comment));
  }
  // Cleared for each statement because many paths set just one of the two, or neither. Without
  // this, a statement with one operand would show the second operand of the one before.
  run.resolved1 = {};
  run.resolved2 = {};
  run.instruction = s.instruction;
  resolve_statement(run, s);
}

void resolve_operands(RunState& run, const std::string& pass3_path, const std::string& pass4_path) {
  begin_resolve_operands(run);
  InputFile pass3 = InputFile::open_for_reading(pass3_path);
  TextWriter pass4 = TextWriter::open_for_writing(pass4_path);
  StatementRecord s;
  std::string_view comment;
  do {
    read_checked_record(pass3, PassLayout::kPass3, s, comment);
    resolve_statement_operands(run, s, comment);
    // The record that caused a fault is still written, because the test for ending the loop comes
    // after it.
    write_record(pass4, checked_view(s, comment), PassLayout::kPass4);
  } while (!run.error_found && !pass3.at_end());
  pass3.close();
  pass4.close();
}

}  // namespace vorel2
