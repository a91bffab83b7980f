#pragma once

#include <string>
#include <string_view>

#include "model/run_state.h"
#include "model/statement_record.h"

namespace vorel2 {

/// The heading of pass 3; sets address_counter to 0 and, unless replaying,
/// empties the LabelTable.
void begin_assign_addresses(RunState& run);
/// Pass 3 on one statement: echoes it, gives it its address, applies
/// ADDRESS and stores its label. False for a statement past the last word
/// of memory, which is reported and not passed on, and which ends the pass:
/// every later instruction would be one more report of the same fault.
bool assign_address(RunState& run, StatementRecord& statement, std::string_view comment);

/// The address text of the statement pass 3 takes next, were it one without
/// an instruction: three hex digits, "3FF" past the last word.
const std::string& counter_text(RunState& run);

/// Pass 3 as vorel2 runs it: every record of "pass2.dat" placed and written
/// to "pass3.dat", then "labels.txt"; stops after the first fault.
void assign_addresses(RunState& run, const std::string& pass2_path, const std::string& pass3_path,
                      const std::string& listing_path);

}  // namespace vorel2
