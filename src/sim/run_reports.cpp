/*
 * Words the two reports made from a core: the message for the fault it recorded, and the listing
 * of its state. The fault message decodes the word at the fault's address again to name the
 * instruction. The listing reuses one string, line by line, and writes each to `err`.
 */
#include "sim/run_reports.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/text.h"
#include "isa/decoder.h"

namespace vorel2::sim {
namespace {

// Falls back to the plain word "instruction" when the word at the address does not decode.
std::string mnemonic_at(const Program& program, std::uint16_t address) {
  std::optional<DecodedWord> d = decode_word(program.word(address));
  return d ? std::string(d->instruction->name) : std::string("instruction");
}

std::string five_digits(std::uint32_t word) {
  std::string text = hex_text(static_cast<long>(word));
  // Pads on the left, so a text of two digits gets three zeros. The min keeps the subtraction from
  // wrapping for a text longer than five.
  text.insert(0, 5 - std::min<std::size_t>(5, text.size()), '0');
  return text;
}

}  // namespace

// Built by appending: g++ 12 misreads literal + string chains at -O3 (-Wrestrict).
std::string fault_text(const Core& core) {
  const Fault& f = core.fault();
  std::string text = "vorel2-sim: fault at cycle ";
  text += std::to_string(f.cycle);
  text += ", address ";
  text += hex3_text(f.address);
  text += ": ";
  switch (f.kind) {
    case FaultKind::kStackOverflow:
      // An interrupt pushes without an instruction doing so, and naming the one at this address
      // would blame the wrong cause.
      text += f.interrupt ? std::string("interrupt") : mnemonic_at(core.program(), f.address);
      text += " pushes onto a full stack (depth ";
      // The size of the stack is its full depth; the entries in use are counted apart, in
      // stack_used.
      text += std::to_string(core.state().stack.size());
      text += ')';
      break;
    case FaultKind::kStackUnderflow:
      text += mnemonic_at(core.program(), f.address);
      text += " pops from an empty stack";
      break;
    case FaultKind::kInvalidWord:
      text += "no instruction encodes to the word ";
      text += five_digits(f.word);
      break;
  }
  return text;
}

void write_state(const CoreState& s, TextWriter& err) {
  std::string line = "state at cycle ";
  line += std::to_string(s.cycle);
  line += ':';
  err.write_line(line);
  line = "  pc ";
  line += hex3_text(s.pc);
  // The first entry spells out std::pair because the bare braces after it take their type from it.
  for (auto [name, value] : {std::pair{"Z", s.z},
                             {"C", s.c},
                             {"IE", s.ie},
                             {"saved Z", s.saved_z},
                             {"saved C", s.saved_c}}) {
    line += "  ";
    line += name;
    line += value ? " 1" : " 0";
  }
  err.write_line(line);
  for (std::size_t row = 0; row < 4; ++row) {
    line.assign(1, ' ');
    // Eight registers to a row: row 1 shows registers 8 to 15, and row 3 ends at 31.
    for (std::size_t r = row * 8; r < row * 8 + 8; ++r) {
      line += " s";
      line += hex2_text(static_cast<long>(r));
      line += ' ';
      line += hex2_text(s.registers[r]);
    }
    err.write_line(line);
  }
  line = "  stack ";
  line += std::to_string(s.stack_used);
  line += " of ";
  line += std::to_string(s.stack.size());
  // An empty stack ends the line after the depth, as in "stack 0 of 31", with no colon.
  if (s.stack_used > 0) line += ':';
  // Lists from index 0 up, and stops at stack_used because the slots beyond it hold no live
  // entries.
  for (std::size_t i = 0; i < s.stack_used; ++i) {
    line += ' ';
    line += hex3_text(s.stack[i]);
  }
  err.write_line(line);
}

}  // namespace vorel2::sim
