/*
 * Answers a mnemonic with a fixed line of text by searching a constant table from the top; it
 * keeps no state and computes nothing from operands.
 */
#include "isa/instruction_behaviour.h"

#include <array>
#include <utility>

namespace vorel2 {
namespace {

// The keys have to be spelled as the names in kInstructions, since nothing here ties the two
// tables together: an instruction renamed there would get an empty line. The size is fixed too, so
// a 27th row needs a new count. Z speaks of the eight bits that stay in sX: ADD of FF and 01
// leaves 00 and sets both Z and C.
constexpr std::array<std::pair<std::string_view, std::string_view>, 26> kBehaviour = {{
    {"LOAD", "sX := operand; Z and C unchanged"},
    {"AND", "sX := sX AND operand; Z set when the result is 0, C cleared"},
    {"OR", "sX := sX OR operand; Z set when the result is 0, C cleared"},
    {"XOR", "sX := sX XOR operand; Z set when the result is 0, C cleared"},
    {"ADD", "sX := sX + operand; Z set when the result is 0, C set on a carry out"},
    {"ADDCY", "sX := sX + operand + C; Z set when the result is 0, C set on a carry out"},
    {"SUB", "sX := sX - operand; Z set when the result is 0, C set on a borrow"},
    {"SUBCY", "sX := sX - operand - C; Z set when the result is 0, C set on a borrow"},
    {"INPUT", "sX := the input port's value; Z and C unchanged"},
    {"OUTPUT", "the output port := sX; Z and C unchanged"},
    {"JUMP", "goes to the address (when the flag test holds); Z and C unchanged"},
    {"CALL",
     "pushes the next address and goes to the address (when the flag test holds); Z and C "
     "unchanged"},
    {"RETURN", "pops the address to go on at (when the flag test holds); Z and C unchanged"},
    {"SR0", "shifts sX right, 0 into bit 7; C := bit 0, Z set when the result is 0"},
    {"SR1", "shifts sX right, 1 into bit 7; C := bit 0, Z set when the result is 0"},
    {"SRX", "shifts sX right, bit 7 kept; C := bit 0, Z set when the result is 0"},
    {"SRA", "shifts sX right, C into bit 7; C := bit 0, Z set when the result is 0"},
    {"RR", "rotates sX right, bit 0 into bit 7; C := bit 0, Z set when the result is 0"},
    {"SL0", "shifts sX left, 0 into bit 0; C := bit 7, Z set when the result is 0"},
    {"SL1", "shifts sX left, 1 into bit 0; C := bit 7, Z set when the result is 0"},
    {"SLX", "shifts sX left, bit 0 kept; C := bit 7, Z set when the result is 0"},
    {"SLA", "shifts sX left, C into bit 0; C := bit 7, Z set when the result is 0"},
    {"RL", "rotates sX left, bit 7 into bit 0; C := bit 7, Z set when the result is 0"},
    {"RETURNI",
     "pops the address to go on at, restores Z and C as the interrupt found them, and enables "
     "or disables interrupts"},
    {"ENABLE", "enables interrupts; Z and C unchanged"},
    {"DISABLE", "disables interrupts; Z and C unchanged"},
}};

}  // namespace

// The view returned points into a string literal, so it stays valid for the whole run and the
// caller need not copy it.
std::string_view instruction_behaviour(std::string_view mnemonic) {
  for (const auto& [name, line] : kBehaviour) {
    // The match is exact: "ADD" finds its row, "add" and "ADD " do not. ENABLE finds the
    // instruction's row even where the word was an operand of RETURNI.
    if (name == mnemonic) return line;
  }
  return {};
}

}  // namespace vorel2
