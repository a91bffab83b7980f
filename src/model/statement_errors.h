// How the checking passes report a faulty statement: an empty console line,
// the lines of the message, and the run's error flag set.
#pragma once

#include <initializer_list>
#include <string_view>

#include "model/check_observer.h"
#include "model/run_state.h"
#include "base/text_file.h"

namespace vorel2 {

/// An empty line, then each line of the message; sets error_found.
void report_error(RunState& run, std::initializer_list<std::string_view> lines);
/// Lines written straight after a validator's own message; sets error_found.
void add_error_lines(RunState& run, std::initializer_list<std::string_view> lines);
/// "ERROR - DVL file contains too many <what>." and the capacity line, whose
/// number is a number item (a blank on each side of the digits).
void report_too_many(RunState& run, std::string_view what, int capacity);

/// Tells the observer which part of the statement the report just written is
/// about; the report text is unchanged.
void blame(RunState& run, StatementField field);

/// A checking pass has written the echo of its next statement. In all-errors
/// mode error_found tells from here on about this statement alone, as the
/// checks that look for "no error yet in this statement" expect.
void begin_statement(RunState& run);
/// The statement's checks are done; error_found again tells about the pass.
void end_statement(RunState& run);
/// Whether a checking pass reads another record: not at the end of its
/// input, and not after an error unless in all-errors mode.
bool pass_goes_on(const RunState& run, InputFile& input);
/// Tells the observer that pass `pass` begins.
void begin_observed_pass(RunState& run, int pass);

}  // namespace vorel2
