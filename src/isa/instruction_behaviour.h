// What each instruction does, in one line: the effect on the registers, the
// program counter and the flags Z and C, as the simulator executes it. The
// language server shows it in a hover; the line of an instruction and the
// simulator's execution of it must tell the same story.
#pragma once

#include <string_view>

namespace vorel2 {

/// The line of an upper-case mnemonic; empty for any other word.
std::string_view instruction_behaviour(std::string_view mnemonic);

}  // namespace vorel2
