// How the checking passes report a faulty statement: the error as a value,
// written to the console as vorel2 shows it (an empty line, the "ERROR - "
// line, the explanation lines) and handed to the run's observer; the error
// flag of the statement set.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "driver/findings.h"
#include "driver/run_state.h"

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

/// An error of the text alone, for report_error: "ERROR - " and `lines`
/// (eight blanks each), with nothing else set.
StatementError error_of_lines(std::initializer_list<std::string_view> lines);

}  // namespace vorel2
