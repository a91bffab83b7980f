// The --vcd dump: a value-change dump, one cycle per nanosecond, in groups
// that --vcd-signals chooses:
//
//   ports      what the core shows at its ports (port_id, out_port,
//              write_strobe, read_strobe), the program counter, the
//              interrupt line, every input port the stimulus sets
//              (in_port_PP), and the value each output port holds since its
//              last write (port_PP, x before it);
//   registers  s00 to s1F, each under its NAMEREG name where one name is in
//              force at every instruction;
//   flags      z, c and ie;
//   stack      sp, the number of entries on the stack.
//
// An instruction that starts at cycle t sets pc, port_id and out_port at t;
// its strobe is 1 for its second cycle, from t + 1 to t + 2. What it changes
// in the registers, flags, stack and held ports changes at its end, t + 2.
// An input port changes at the cycle of its stimulus line, and the
// interrupt line rises at the cycle of its request and falls in the second
// cycle of the interrupt that takes it.
//
// Changes arrive a little out of order (a stimulus line for cycle t - 1 is
// applied when the instruction of cycle t starts), so they wait in a short
// queue and are written once no earlier change can come.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_file.h"
#include "sim/core.h"
#include "sim/stimulus.h"

namespace vorel2::sim {

/// The groups of signals, as bits.
enum VcdGroup : unsigned {
  kVcdPorts = 1,
  kVcdRegisters = 2,
  kVcdFlags = 4,
  kVcdStack = 8,
  kVcdAll = 15,
};
/// The groups of a --vcd-signals list ("ports,flags"); nothing for a list
/// with another word in it.
std::optional<unsigned> parse_vcd_groups(std::string_view list);

struct VcdLayout {
  unsigned groups = kVcdAll;
  std::vector<std::uint8_t> inputs;   ///< the input ports the stimulus sets
  std::vector<std::uint8_t> outputs;  ///< the output ports the program can write
  std::array<std::string, 32> register_names;
  std::size_t stack_depth = kDefaultStackDepth;
};

/// The output ports that a program's OUTPUT instructions can write: the
/// constant ports, or all 256 where one takes its port from a register.
std::vector<std::uint8_t> output_ports_of(const Program& program);

class VcdWriter final : public Observer, public StimulusListener {
 public:
  /// Writes the header to `file`.
  VcdWriter(TextWriter file, const VcdLayout& layout);

  void input_changed(std::uint64_t cycle, std::uint8_t port, std::uint8_t value) override;
  void interrupt_requested(std::uint64_t cycle) override;

  void before(const CoreState& state, const Op* op) override;
  void after(const CoreState& state) override;

  /// Writes what is left, ends the dump at `end_cycle` and closes the file.
  void finish(std::uint64_t end_cycle);

  /// The identifier of the nth signal: printable characters from "!" to
  /// "~", more than one where there are more than 94 signals.
  static std::string code(std::size_t variable);

 private:
  static constexpr std::size_t kNone = SIZE_MAX;
  static constexpr unsigned kUnknown = UINT32_MAX;  // shown as x
  struct Change {
    std::uint64_t time;
    std::size_t variable;
    unsigned value;
  };
  struct Variable {
    std::string name;
    int width;
    unsigned value = 0;
  };

  std::size_t declare(unsigned group, std::string name, int width, unsigned value = 0);
  void post(std::uint64_t time, std::size_t variable, unsigned value);
  void write_before(std::uint64_t time);
  void write_time(std::uint64_t time, std::size_t first, std::size_t end);
  void write_value(std::size_t variable, unsigned value);
  void write_timestamp(std::uint64_t time);

  TextWriter file_;
  unsigned groups_;
  std::vector<Variable> variables_;
  std::size_t pc_, port_id_, out_port_, write_strobe_, read_strobe_, interrupt_;
  std::array<std::size_t, 256> input_variable_;
  std::array<std::size_t, 256> held_variable_;
  std::array<std::size_t, 32> register_variable_;
  std::size_t z_, c_, ie_, sp_;
  // What the dump shows of the registers, flags and stack, to post changes only.
  CoreState shown_;
  std::vector<Change> queue_;
  bool values_dumped_ = false;
  std::uint64_t last_time_ = 0;
  std::string line_;
};

}  // namespace vorel2::sim
