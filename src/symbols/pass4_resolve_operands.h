#pragma once

#include <string>
#include <string_view>

#include "model/run_state.h"
#include "model/statement_record.h"

namespace vorel2 {

/// The heading of pass 4; the RegisterNameTable back to the default names.
void begin_resolve_operands(RunState& run);
/// Pass 4 on one statement: echoes it with its address and resolves every
/// operand to a register, constant, port or program address, applying
/// NAMEREG and rewriting the operand texts it normalises. How each operand
/// resolved is left in run.resolved1 and run.resolved2.
void resolve_statement_operands(RunState& run, StatementRecord& statement,
                                std::string_view comment);

/// Pass 4 as vorel2 runs it: every record of "pass3.dat" resolved and
/// written to "pass4.dat"; stops after the first faulty statement.
void resolve_operands(RunState& run, const std::string& pass3_path, const std::string& pass4_path);

}  // namespace vorel2
