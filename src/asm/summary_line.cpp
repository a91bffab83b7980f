/*
 * Builds the line from the result's counts; a negative last address means no instruction, so it is
 * never formatted as hex.
 */
#include "asm/summary_line.h"

#include "base/text.h"

namespace vorel2 {

std::string summary_line(const std::string& source, const AssembleResult& result) {
  std::string line = source + ": " + std::to_string(result.instruction_count) + " of 1024 words, ";
  if (result.last_address < 0) return line + "no instruction";
  return line + "last address " + hex3_text(result.last_address);
}

}  // namespace vorel2
