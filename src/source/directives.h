// The checks of the ADDRESS, CONSTANT and NAMEREG directives in pass 2.
#pragma once

#include "model/run_state.h"
#include "model/statement_record.h"

namespace vorel2 {

/// Each reports its faults on the console and sets run.error_found; each may
/// replace an operand by its upper-cased text. CONSTANT also stores the
/// constant when the statement is without fault.
void check_address_directive(RunState& run, StatementRecord& statement);
void check_constant_directive(RunState& run, StatementRecord& statement);
void check_namereg_directive(RunState& run, StatementRecord& statement);

}  // namespace vorel2
