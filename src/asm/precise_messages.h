// The diagnostic of a statement error as vorel2-asm shows it: a line that
// says precisely what is wrong, with the known words near an unknown one as
// "did you mean" notes and vorel2's own report after them, its misspellings
// mended; placed at the word at fault.
#pragma once

#include "asm/assembly.h"
#include "model/findings.h"

namespace vorel2 {

Diagnostic diagnostic_of(const StatementError& error);

}  // namespace vorel2
