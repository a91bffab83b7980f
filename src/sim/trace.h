// The --trace listing: one line per instruction on stderr, as
//
//   CYCLE ADDRESS CODE DISASSEMBLY | SOURCE | CHANGES
//
// where CHANGES lists what the instruction changed: registers as NAME=VV
// (the register's name in force at the instruction, sXX without one),
// then Z=, C=, IE= and stack= (the depth in use). A taken interrupt is a
// line of its own, with "-----" for its code and "interrupt" for the
// instruction.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/text_file.h"
#include "sim/core.h"
#include "sim/debug_info.h"
#include "sim/source_lines.h"

namespace vorel2::sim {

class Trace final : public Observer {
 public:
  /// Registers are named as `info` names them at each instruction.
  Trace(TextWriter& out, const Program& program, const SourceLines& source, const DebugInfo& info);

  void before(const CoreState& state, const Op* op) override;
  void after(const CoreState& state) override;

 private:
  TextWriter& out_;
  const Program& program_;
  const SourceLines& source_;
  const DebugInfo& info_;
  std::array<std::string, Program::kWords> disassembly_;
  CoreState before_;  // the registers, flags and stack depth before the instruction
  bool interrupt_ = false;
  std::string line_;  // reused for every line
};

}  // namespace vorel2::sim
