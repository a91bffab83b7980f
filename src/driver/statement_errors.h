// How the checking passes report a faulty statement: an empty console line,
// the lines of the message, and the run's error flag set.
#pragma once

#include <initializer_list>
#include <string_view>

#include "driver/run_state.h"

namespace vorel2 {

/// An empty line, then each line of the message; sets error_found.
void report_error(RunState& run, std::initializer_list<std::string_view> lines);
/// Lines written straight after a validator's own message; sets error_found.
void add_error_lines(RunState& run, std::initializer_list<std::string_view> lines);
/// "ERROR - DVL file contains too many <what>." and the capacity line, whose
/// number is a number item (a blank on each side of the digits).
void report_too_many(RunState& run, std::string_view what, int capacity);

}  // namespace vorel2
