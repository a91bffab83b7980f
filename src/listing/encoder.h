// The instruction encoder: one resolved statement to its 18-bit code.
#pragma once

#include <string>

#include "model/statement_record.h"

namespace vorel2 {

/// The code as 18 characters "0" and "1", most significant first, built
/// from the instruction and the operand values of pass 4; the empty text for
/// directives and statements without an instruction.
std::string encode_statement(const StatementRecord& statement);
std::string encode_statement(const StatementView& statement);
/// The same code as five upper-case hex digits, as the log and the memory
/// files show it; the empty text where encode_statement gives one.
std::string encode_statement_hex(const StatementView& statement);

}  // namespace vorel2
