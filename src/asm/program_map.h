// The map of an assembled program that --map writes: JSON that says which
// address holds which statement, where each label, constant and register
// name is defined, and how deep the calls go.
#pragma once

#include <string>

#include "isa/program_memory.h"
#include "model/findings.h"

namespace vorel2 {

/// The map as JSON text, ending in a line end:
///   {"version": 1, "program": NAME, "source": PATH,
///    "addresses": [{"address": "012", "code": "34001", "line": 17,
///                   "label": "loop" or null, "statement": "JUMP loop"}, ...],
///    "labels": [{"name": ..., "value": "012", "line": ..., "column": ...}],
///    "constants": [... "value": "3F" ...], "registers": [... "value": "s03" ...],
///    "max_call_depth": 3 or null for a recursive program}
/// Lines and columns count from 1. An address's label is the first label
/// that stands for it.
std::string program_map_json(const ProgramMap& map, const ProgramMemory& memory,
                             const std::string& program, const std::string& source);

}  // namespace vorel2
