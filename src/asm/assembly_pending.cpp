#include "asm/assembly.h"

namespace vorel2 {

// Stands in for the shared passes until they take the options of a
// vorel2-asm run.
AssembleResult assemble(const AssembleOptions& options) {
  if (options.diagnostics) {
    Diagnostic diagnostic;
    diagnostic.text = "this build of vorel2-asm cannot assemble yet";
    options.diagnostics(diagnostic);
  }
  return {};
}

}  // namespace vorel2
