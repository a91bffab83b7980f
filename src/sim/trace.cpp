/*
 * Builds one text line per executed step from two snapshots of the core. before() copies the state
 * as the step starts, and after() prints that copy's cycle and address and then what differs in
 * the state it is given, so the two must be called in pairs and in that order. The constructor
 * disassembles the whole program once, and later lines only index the result.
 */
#include "sim/trace.h"

#include "base/text.h"
#include "isa/decoder.h"

namespace vorel2::sim {
namespace {

// Works from the highest digit down and drops bits above the requested digits: 0x25 with 3 digits
// takes shifts 8, 4 and 0 and gives 025.
void append_hex(std::string& line, std::uint32_t value, int digits) {
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
    line += kHexDigits[(value >> shift) & 15];
}

void append_flag(std::string& line, const char* name, bool was, bool is) {
  if (was == is) return;
  line += ' ';
  line += name;
  line += is ? "=1" : "=0";
}

}  // namespace

Trace::Trace(TextWriter& out, const Program& program, const SourceLines& source,
             const DebugInfo& info)
    : out_(out), program_(program), source_(source), info_(info) {
  for (std::size_t a = 0; a < Program::kWords; ++a) {
    std::optional<DecodedWord> d = decode_word(program.word(a));
    disassembly_[a] = d ? disassemble(*d) : "(no instruction)";
  }
}

void Trace::before(const CoreState& state, const Op* op) {
  before_.pc = state.pc;
  before_.cycle = state.cycle;
  before_.registers = state.registers;
  before_.z = state.z;
  before_.c = state.c;
  before_.ie = state.ie;
  before_.stack_used = state.stack_used;
  interrupt_ = op == nullptr;
}

void Trace::after(const CoreState& state) {
  line_.clear();
  line_ += std::to_string(before_.cycle);
  line_ += ' ';
  append_hex(line_, before_.pc, 3);
  if (interrupt_) {
    line_ += " ----- interrupt |";
  } else {
    line_ += ' ';
    append_hex(line_, program_.word(before_.pc), 5);
    line_ += ' ';
    line_ += disassembly_[before_.pc];
    line_ += " |";
    if (!source_.at(before_.pc).empty()) {
      line_ += ' ';
      line_ += source_.at(before_.pc);
    }
  }
  line_ += " |";
  for (std::size_t r = 0; r < state.registers.size(); ++r) {
    if (state.registers[r] == before_.registers[r]) continue;
    line_ += ' ';
    // The name is looked up at the instruction's own address, because state.pc may already have
    // moved on.
    line_ += info_.register_name(before_.pc, r);
    line_ += '=';
    append_hex(line_, state.registers[r], 2);
  }
  append_flag(line_, "Z", before_.z, state.z);
  append_flag(line_, "C", before_.c, state.c);
  append_flag(line_, "IE", before_.ie, state.ie);
  if (state.stack_used != before_.stack_used) {
    line_ += " stack=";
    line_ += std::to_string(state.stack_used);
  }
  out_.write_line(line_);
}

}  // namespace vorel2::sim
