// How the checking passes report a faulty statement: the error as a value,
// written to the console as vorel2 shows it (an empty line, the "ERROR - "
// line, the explanation lines) and handed to the run's observer; the error
// flag of the statement set.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "base/text_file.h"
#include "model/findings.h"
#include "model/run_state.h"

namespace vorel2 {

/// A report of `kind` about `field`: `lines` are its console lines, the
/// first beginning "ERROR - ", the others eight blanks; `subject` is the word
/// it names. Sets error_found; a pass that runs again over statements it has
/// already checked (RunState::replay) reports nothing more.
void report_error(RunState& run, ErrorKind kind, StatementField field, std::string_view subject,
                  std::initializer_list<std::string_view> lines);
/// The same for an error made by a validator, with `lines` (eight blanks
/// each) added to its notes.
void report_error(RunState& run, StatementError error, ErrorKind kind, StatementField field,
                  std::initializer_list<std::string_view> lines = {});
/// "ERROR - DVL file contains too many <what>." and the capacity line, whose
/// number is a number item (a blank on each side of the digits).
void report_too_many(RunState& run, ErrorKind kind, StatementField field, std::string_view subject,
                     std::string_view what, int capacity);

/// The validators: each gives the error of a text it refuses (its "ERROR - "
/// line and the explanation lines it has of its own), or nothing.
/// "000" to "3FF" in either case.
std::optional<StatementError> address_text_error(std::string_view text);
/// Exactly two upper-case hex digits.
std::optional<StatementError> constant_text_error(std::string_view text);
/// Letters, digits and underscore only (empty passes).
std::optional<StatementError> name_text_error(std::string_view text);

/// The same, writing the error to `console` as vorel2 does; false then.
/// "000" to "3FF" in either case; otherwise writes its message and is false.
bool check_address_text(TextWriter& console, std::string_view text);
/// Exactly two upper-case hex digits; otherwise writes its message.
bool check_constant_text(TextWriter& console, std::string_view text);
/// Letters, digits and underscore only (empty passes); otherwise writes the
/// four-line message.
bool check_name_text(TextWriter& console, std::string_view text);

/// An error of the text alone, for report_error: "ERROR - " and `lines`
/// (eight blanks each), with nothing else set.
StatementError error_of_lines(std::initializer_list<std::string_view> lines);

}  // namespace vorel2
