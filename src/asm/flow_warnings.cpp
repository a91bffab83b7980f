/*
 * Decodes the words of an assembled program and reports where control would leave the code or nest
 * too deep. flow_warnings makes one FlowCheck, runs its three checks in turn and takes the
 * diagnostics they have gathered in found_. Each check returns at once when its warning is not
 * enabled. The words come from the program memory; the places table tells which addresses a
 * statement fills and which source line a finding belongs to.
 */
#include "asm/flow_warnings.h"

#include <optional>

#include "base/text.h"
#include "isa/call_depth.h"
#include "isa/decoder.h"

namespace vorel2 {
namespace {

constexpr std::size_t kWords = ProgramMemory::kWords;
// Where the core goes on an interrupt.
constexpr std::size_t kInterruptVector = kWords - 1;

std::string address_text(std::size_t address) { return hex3_text(static_cast<long>(address)); }

class FlowCheck {
 public:
  FlowCheck(const PlacedProgram& program, WarningSet enabled)
      : program_(program), enabled_(enabled) {}

  void check_interrupt_vector() {
    if (!enabled_.contains(Warning::interrupt_vector)) return;
    if (program_.places[kInterruptVector].filled) return;
    for (std::size_t a = 0; a < kWords; ++a) {
      if (!program_.places[a].filled) continue;
      const std::optional<DecodedWord> word = decoded(a);
      // A word that does not decode is passed over, and the first one that enables interrupts ends
      // the search, so a program gets at most one of these warnings.
      if (!word || !enables_interrupts(*word)) continue;
      add(Warning::interrupt_vector, a,
          "interrupts are enabled, but address 3FF, where an interrupt goes, holds no "
          "instruction",
          {"put the jump to the service routine there: ADDRESS 3FF, then JUMP to its label"});
      return;
    }
  }

  // A word that no statement fills is 00000 and would run as an instruction
  // the program never meant.
  void check_fall_through() {
    if (!enabled_.contains(Warning::fall_through)) return;
    // Addresses wrap, so the word after 3FF is 000: an instruction at 3FF that runs on is reported
    // only when no statement fills 000.
    for (std::size_t a = 0; a < kWords; ++a) {
      // Most words are followed by one that a statement fills: those need
      // no decoding.
      std::size_t next = (a + 1) % kWords;
      if (!program_.places[a].filled || program_.places[next].filled) continue;
      const std::optional<DecodedWord> here = decoded(a);
      if (!here || !runs_on(*here)) continue;
      const std::string word(program_.memory.text(next));
      add(Warning::fall_through, a,
          "control runs on from here into address " + address_text(next) +
              ", which holds no statement",
          {"the word there is " + word + ", which runs as " + disassemble(*decoded(next)) +
           "; end the code with an unconditional JUMP, RETURN or RETURNI"});
    }
  }

  // The analysis of vorel2-image info: the calls from 000 and, at their
  // deepest point, an interrupt with the calls of the routine at 3FF.
  void check_stack_depth(std::size_t stack_depth) {
    if (!enabled_.contains(Warning::stack_depth)) return;
    CallDepth depth = call_depth(program_.memory);
    // Recursion is settled first, for calls on a cycle have no deepest chain to list and no depth
    // to compare with the stack.
    if (depth.recursive) {
      add(Warning::stack_depth, depth.recursive_routine,
          "the routine at " + address_text(depth.recursive_routine) +
              " is on a cycle of calls, so the call depth has no bound",
          {"the stack holds " + std::to_string(stack_depth) + " return addresses"});
      return;
    }
    if (!depth.worst_case || *depth.worst_case <= stack_depth) return;
    std::vector<std::string> chain;
    std::optional<std::size_t> overflow_at;  // the address of the step beyond the stack
    // The depth in the text is worked out before the push, so the first step is depth 1. With a
    // stack of 2 and two nested calls, the interrupt is step 3, the first to make chain.size()
    // exceed 2, and its address stays in overflow_at whatever follows.
    auto step = [&](std::size_t at, std::string text) {
      chain.push_back(text + " (depth " + std::to_string(chain.size() + 1) + ")");
      if (!overflow_at && chain.size() > stack_depth) overflow_at = at;
    };
    for (const CallStep& call : depth.main_calls) step(call.at, call_text(call));
    std::size_t deepest = depth.main_calls.empty() ? 0 : depth.main_calls.back().at;
    // The interrupt is a step of its own. With no statement at 3FF there is no source line to
    // point to there, so the deepest main call stands in, or address 000 when main_calls is empty.
    step(program_.places[kInterruptVector].filled ? kInterruptVector : deepest,
         "an interrupt there enters 3FF");
    for (const CallStep& call : depth.interrupt_calls) step(call.at, call_text(call));
    add(Warning::stack_depth, overflow_at.value_or(deepest),
        "the worst-case call depth, an interrupt included, is " +
            std::to_string(*depth.worst_case) + ": more than the stack of " +
            std::to_string(stack_depth) + " holds",
        chain);
  }

  // Moves the findings out, so it is called once, after the checks.
  std::vector<Diagnostic> take() { return std::move(found_); }

 private:
  void add(Warning kind, std::size_t address, std::string text, std::vector<std::string> notes) {
    const PlacedProgram::Place& place = program_.places[address];
    found_.push_back(
        placed_warning(kind, place.line, place.instruction, std::move(text), std::move(notes)));
  }

  std::string call_text(const CallStep& call) const {
    std::string where = program_.places[call.at].filled
                            ? "line " + std::to_string(program_.places[call.at].line) + ": "
                            : "";
    return where + "the CALL at " + address_text(call.at) + " enters the routine at " +
           address_text(call.routine);
  }

  std::optional<DecodedWord> decoded(std::size_t address) const {
    return decode_word(program_.memory.word(address));
  }

  // Held by reference, so the program must outlive the check.
  const PlacedProgram& program_;
  WarningSet enabled_;
  std::vector<Diagnostic> found_;
};

}  // namespace

Diagnostic placed_warning(Warning kind, int line, WordPlace place, std::string text,
                          std::vector<std::string> notes) {
  Diagnostic d;
  d.severity = Severity::warning;
  d.warning = kind;
  d.line = line;
  d.column = place.column > 0 ? place.column : 1;
  d.width = place.width;
  d.text = std::move(text);
  d.notes = std::move(notes);
  return d;
}

std::vector<Diagnostic> flow_warnings(const PlacedProgram& program, WarningSet enabled,
                                      std::size_t stack_depth) {
  FlowCheck check(program, enabled);
  check.check_interrupt_vector();
  check.check_fall_through();
  check.check_stack_depth(stack_depth);
  return check.take();
}

}  // namespace vorel2
