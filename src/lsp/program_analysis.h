// What the server knows of one version of a document: its statements and
// names, the findings of the assembler on it, and, when it assembles, the
// code of every word and the reformatted source.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "isa/program_memory.h"
#include "lsp/source_scan.h"

namespace vorel2::lsp {

/// One error or warning of the assembler.
struct Finding {
  bool error = true;
  /// From 0; -1 for a finding about the program as a whole.
  int line = -1;
  /// Byte column from 0 and length of the word at fault.
  int column = 0;
  int width = 0;
  std::string text;
  std::vector<std::string> notes;
  /// A warning's name (such as unused-label), or the kind of an error.
  std::string code;
};

struct ProgramAnalysis {
  SourceScan scan;
  std::vector<Finding> findings;
  bool assembles = false;
  ProgramMemory memory;
  /// The reformatted source as pass 5 writes it; empty unless it assembles.
  std::string formatted;
};

/// Runs the assembler on a document's text, in memory.
ProgramAnalysis analyse_program(const std::string& text);

}  // namespace vorel2::lsp
