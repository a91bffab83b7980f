// The VOREL2 core: its state at one moment and the execution of a program
// from there. One Core holds one run's machine; nothing is shared between
// cores, so a test or a fuzzer can run as many as it likes in one process.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "sim/program.h"

namespace vorel2::sim {

/// Every instruction, and the taking of an interrupt, lasts two cycles.
inline constexpr std::uint64_t kCyclesPerInstruction = 2;
/// Where an interrupt continues.
inline constexpr std::uint16_t kInterruptVector = 0x3FF;
inline constexpr std::size_t kDefaultStackDepth = 31;

struct CoreState {
  std::uint16_t pc = 0;
  std::array<std::uint8_t, 32> registers{};
  bool z = false;
  bool c = false;
  bool ie = false;
  bool saved_z = false;
  bool saved_c = false;
  /// Return addresses, oldest first: entries 0 to stack_used - 1 are in use.
  /// Its size is the stack depth, fixed for the run.
  std::vector<std::uint16_t> stack;
  std::size_t stack_used = 0;
  /// Beside each entry: 1 where an interrupt pushed it, 0 for a CALL. Kept
  /// only by a debugger's run (Core::run_debug), for its frames.
  std::vector<std::uint8_t> pushed_by_interrupt;
  /// The cycle at which the next instruction starts.
  std::uint64_t cycle = 0;
  /// Active from an interrupt request until an interrupt is taken.
  bool interrupt_line = false;
  /// What each input port reads now.
  std::array<std::uint8_t, 256> inputs{};
};

enum class FaultKind : std::uint8_t { kStackOverflow, kStackUnderflow, kInvalidWord };

struct Fault {
  FaultKind kind;
  std::uint64_t cycle;    ///< where the instruction or interrupt started
  std::uint16_t address;  ///< the instruction's address (for an interrupt: the one it preempted)
  bool interrupt;         ///< the push of an interrupt overflowed
  std::uint32_t word;     ///< the code, for an invalid word
};

/// Where OUTPUT instructions go.
class OutputPort {
 public:
  /// True asks the run to stop after this instruction (Stop::kHorizon with
  /// the horizon not reached), so that its caller can act on the event at
  /// once: an answer of the stimulus, the first difference from --expect.
  virtual bool output(std::uint64_t cycle, std::uint8_t port, std::uint8_t value) = 0;

 protected:
  ~OutputPort() = default;
};

/// Watches every instruction of a run (the trace, the waveform dump). A run
/// without one takes the fast path, which never looks for it.
class Observer {
 public:
  /// At the start of an instruction, or of an interrupt (`op` is then null).
  virtual void before(const CoreState& state, const Op* op) = 0;
  /// After it, with the state it left.
  virtual void after(const CoreState& state) = 0;

 protected:
  ~Observer() = default;
};

enum class Stop : std::uint8_t {
  kHorizon,  ///< the next instruction starts at or after the horizon
  kUntil,    ///< the program counter reached the --until address
  kFault,
  kBefore,  ///< a debugger's run: an instruction is about to start at a kStopBefore address
  kAfter,   ///< a debugger's run: the instruction at a kStopAfter address has run, or a
            ///< RETURN or RETURNI left the stack at the depth asked for
};

/// A debugger's stops by address: bits of kStopBefore and kStopAfter.
inline constexpr std::uint8_t kStopBefore = 1;
inline constexpr std::uint8_t kStopAfter = 2;
using StopTable = std::array<std::uint8_t, Program::kWords>;

class Core {
 public:
  /// The core at reset, holding the program.
  Core(const Program& program, std::size_t stack_depth);

  CoreState& state() { return state_; }
  const CoreState& state() const { return state_; }
  const Program& program() const { return program_; }

  /// Stop when an instruction is about to start at this address.
  void stop_at(std::optional<std::uint16_t> address) { until_ = address ? *address : kNever; }

  /// Runs the instructions that start before `horizon`, or until the --until
  /// address or a fault stops it. `observer` may be null.
  Stop run(std::uint64_t horizon, OutputPort& port, Observer* observer);

  /// The fault that stopped the run, after Stop::kFault.
  const Fault& fault() const { return fault_; }

  /// A debugger's run: as run() without an observer, but stopping by the
  /// table `stops` and after a RETURN or RETURNI that leaves `depth` entries
  /// on the stack (none: never). With `resume`, the first instruction starts
  /// even where the table says stop, so that a run goes on from a stop.
  Stop run_debug(std::uint64_t horizon, OutputPort& port, const StopTable& stops,
                 std::optional<std::size_t> depth, bool resume);
  /// The address of the instruction that ran last in run_debug.
  std::uint16_t last_address() const { return last_address_; }
  /// After Stop::kAfter: a RETURN or RETURNI left the stack at the depth.
  bool returned_to_depth() const { return returned_to_depth_; }

 private:
  static constexpr std::uint32_t kNever = 0x10000;  // no address is this
  template <bool kObserved, bool kDebug>
  Stop execute(std::uint64_t horizon, OutputPort& port, Observer* observer);

  const Program& program_;
  CoreState state_;
  std::uint32_t until_ = kNever;
  Fault fault_{};
  const StopTable* stops_ = nullptr;
  std::size_t stop_depth_ = SIZE_MAX;
  bool resume_ = false;
  std::uint16_t last_address_ = 0;
  bool returned_to_depth_ = false;
};

}  // namespace vorel2::sim
