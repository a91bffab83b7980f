#pragma once

#include <string>
#include <string_view>

#include "model/run_state.h"
#include "model/statement_record.h"

namespace vorel2 {

/// The heading of pass 2; clears error_found and, unless replaying, the
/// ConstantTable.
void begin_check_statements(RunState& run);
/// Pass 2 on one statement: echoes it and checks its label, mnemonic,
/// operand count, fixed operand words and directives; upper-cases what the
/// checks name and stores a CONSTANT that is without fault.
void check_statement(RunState& run, StatementRecord& statement, std::string_view comment);
/// The record check_statement makes of a statement it finds no fault with,
/// without the checks: for a replay of a pass that found no fault at all,
/// where every check would pass again and report nothing.
void redo_passed_statement(RunState& run, StatementRecord& statement);

/// Pass 2 as vorel2 runs it: every record of "pass1.dat" checked and written
/// to "pass2.dat", then "constant.txt"; stops after the first faulty
/// statement.
void check_statements(RunState& run, const std::string& pass1_path, const std::string& pass2_path,
                      const std::string& listing_path);

}  // namespace vorel2
