// The mnemonic groups of the instruction set, as pass 2 accepts them and the
// later passes and the encoder tell them apart.
#pragma once

#include <string_view>

namespace vorel2 {

/// LOAD, AND, OR, XOR, ADD, ADDCY, SUB, SUBCY.
bool is_arithmetic_or_logic(std::string_view mnemonic);
/// SR0, SR1, SRX, SRA, RR, SL0, SL1, SLX, SLA, RL.
bool is_shift_or_rotate(std::string_view mnemonic);
/// Z, NZ, C, NC.
bool is_flag_test(std::string_view word);

}  // namespace vorel2
