// FatalError, the one exception of a run: a fatal condition by its code.
#pragma once

#include <string>

#include "os/fatal_code.h"

namespace vorel2 {

/// A fatal condition. Thrown wherever it arises and caught once, by the run's
/// fatal error handler, which reports it by its code.
struct FatalError {
  FatalCode code;
  /// Lines of a report that the raiser has composed itself (for conditions
  /// the handler has no fixed text for); empty for the listed codes.
  std::string report = {};
  /// The system's own words for a refusal of the OS layer ("File too
  /// large"), for the programs that show them; empty elsewhere.
  std::string reason = {};
  StopCause cause = StopCause::kNone;
  /// The file whose opening, reading, writing or removal failed, where the
  /// raiser knows it.
  std::string file = {};
  /// For a malformed line of a template: which template, which line.
  std::string template_name = {};
  int template_line = 0;
  /// What is wrong with that line.
  std::string template_fault = {};
};

}  // namespace vorel2
