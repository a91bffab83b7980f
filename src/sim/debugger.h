// The run under a debugger: the core with its stimulus, run forwards to a
// goal (a step, a step over, a step out, a breakpoint) and backwards by
// replaying from a checkpoint. The core is deterministic in its stimulus,
// so a checkpoint every 65536 instructions is all the history needs: going
// back restores the nearest earlier one and runs forward again to the place
// asked for, with no event sent twice. Nothing here speaks the protocol;
// the adapter turns requests into calls and the results into events.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sim/core.h"
#include "sim/debug_info.h"
#include "sim/stimulus.h"

namespace vorel2::sim {

/// A breakpoint's test: none, a flag, or a register against a value.
struct Condition {
  enum class Kind : std::uint8_t { kAlways, kZ, kNZ, kC, kNC, kCompare };
  enum class Compare : std::uint8_t { kEq, kNe, kLt, kLe, kGt, kGe };
  Kind kind = Kind::kAlways;
  Compare compare = Compare::kEq;
  std::uint8_t reg = 0;
  std::uint8_t value = 0;
  bool holds(const CoreState& s) const;
};
/// Parses "Z", "NZ", "C", "NC" or "REG OP VALUE" (REG a register, or its
/// name in force at `address`; VALUE two hex digits); an error text else.
std::optional<Condition> parse_condition(const std::string& text, const DebugInfo& info,
                                         std::uint16_t address, std::string& error);

/// When a breakpoint whose condition holds stops: always, from the Nth hit
/// on ("N"), at every Nth ("%N"), or at the Nth only ("==N").
struct HitCondition {
  enum class Kind : std::uint8_t { kAlways, kFrom, kEvery, kOnly };
  Kind kind = Kind::kAlways;
  std::uint64_t n = 0;
  bool stops_at(std::uint64_t hit) const;
};
std::optional<HitCondition> parse_hit_condition(const std::string& text, std::string& error);

/// What a stop before an instruction was set by.
enum class BreakKind : std::uint8_t { kSource, kFunction, kInstruction };

struct Breakpoint {
  BreakKind kind = BreakKind::kSource;
  std::uint16_t address = 0;
  Condition condition;
  HitCondition hit_condition;
  std::uint64_t hits = 0;
};

/// A data breakpoint: after an instruction that writes the port or register.
struct Watch {
  bool port = false;  ///< else a register
  std::uint8_t number = 0;
};

enum class StopReason : std::uint8_t {
  kStep,
  kBreakpoint,
  kFunctionBreakpoint,
  kInstructionBreakpoint,
  kDataBreakpoint,
  kPause,
  kFault,
  kEnd,  ///< the cycles of the run are spent
};

class Debugger {
 public:
  /// `on_output` receives each output event the first time the run makes it.
  Debugger(const Program& program, const Stimulus& stimulus, std::size_t stack_depth,
           std::uint64_t cycles,
           std::function<void(std::uint64_t, std::uint8_t, std::uint8_t)> on_output);

  CoreState& state() { return core_.state(); }
  const CoreState& state() const { return core_.state(); }
  const Core& core() const { return core_; }
  bool faulted() const { return faulted_; }
  bool ended() const { return state().cycle >= cycles_; }

  /// The breakpoints of one kind replace those of that kind set before.
  void set_breakpoints(BreakKind kind, std::vector<Breakpoint> breakpoints);
  void set_watches(std::vector<Watch> watches);

  /// Called between slices of a long run; true stops it with kPause.
  void set_pause_check(std::function<bool()> check) { pause_check_ = std::move(check); }

  StopReason step_in();
  StopReason step_over();
  StopReason step_out();
  StopReason continue_run();
  StopReason step_back();
  StopReason reverse_continue();

  /// The state was changed by hand: the history before it no longer leads
  /// here, so it starts again from this point.
  void state_changed();

  /// Each output port written so far and its last value (-1: never).
  const std::array<int, 256>& held_outputs() const { return held_; }
  /// The value an INPUT from `port` would read at the current cycle, for the
  /// ports the stimulus sets.
  const std::vector<std::uint8_t>& stimulus_ports() const { return stimulus_ports_; }

 private:
  class Sink;
  struct Checkpoint {
    CoreState state;
    StimulusPlayer player;
    std::array<int, 256> held;
  };
  enum class Goal : std::uint8_t { kOne, kDepth, kRun };

  StopReason go(Goal goal, std::optional<std::size_t> depth);
  Stop advance(std::uint64_t target, bool stops, bool resume, std::optional<std::size_t> depth,
               bool pausable);
  std::optional<StopReason> judge_before(bool count);
  bool judge_after() const;
  void apply_due_stimulus();
  void checkpoint();
  void restore(const Checkpoint& c);
  void replay_to(std::uint64_t cycle);
  void rebuild_table();

  const Program& program_;
  std::uint64_t cycles_;
  Core core_;
  std::function<void(std::uint64_t, std::uint8_t, std::uint8_t)> on_output_;
  std::function<bool()> pause_check_;
  StimulusPlayer player_;
  std::array<int, 256> held_;
  std::vector<std::uint8_t> stimulus_ports_;
  std::vector<Breakpoint> breakpoints_;
  std::vector<Watch> watches_;
  StopTable table_{};
  std::array<bool, 256> watched_ports_{};
  std::array<bool, 32> watched_registers_{};
  std::deque<Checkpoint> checkpoints_;
  /// Events of cycles before this were sent already.
  std::uint64_t sent_until_ = 0;
  std::uint64_t sent_since_check_ = 0;
  bool faulted_ = false;
  // The last output event of the run, for a data breakpoint on a port.
  std::uint64_t last_output_cycle_ = UINT64_MAX;
  std::uint8_t last_output_port_ = 0;
};

}  // namespace vorel2::sim
