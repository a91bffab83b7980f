// The --vcd dump: a value-change dump, one cycle per nanosecond, of what the
// core shows at its ports (port_id, out_port, write_strobe, read_strobe),
// every input port the stimulus sets (in_port_PP), the interrupt line and
// the program counter.
//
// An instruction that starts at cycle t sets pc, port_id and out_port at t;
// its strobe is 1 for its second cycle, from t + 1 to t + 2. An input port
// changes at the cycle of its stimulus line, and the interrupt line rises at
// the cycle of its request and falls in the second cycle of the interrupt
// that takes it.
//
// Changes arrive a little out of order (a stimulus line for cycle t - 1 is
// applied when the instruction of cycle t starts), so they wait in a short
// queue and are written once no earlier change can come.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "sim/core.h"

namespace vorel2::sim {

class VcdWriter final : public Observer {
 public:
  /// Writes the header to `file`, with a variable for each port of `inputs`.
  VcdWriter(TextWriter file, const std::vector<std::uint8_t>& inputs);

  void input_changed(std::uint64_t cycle, std::uint8_t port, std::uint8_t value);
  void interrupt_requested(std::uint64_t cycle);

  void before(const CoreState& state, const Op* op) override;
  void after(const CoreState&) override {}

  /// Writes what is left, ends the dump at `end_cycle` and closes the file.
  void finish(std::uint64_t end_cycle);

 private:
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

  void post(std::uint64_t time, std::size_t variable, unsigned value);
  void write_before(std::uint64_t time);
  void write_time(std::uint64_t time, std::size_t first, std::size_t end);
  void write_value(std::size_t variable, unsigned value);
  void write_timestamp(std::uint64_t time);
  std::string code(std::size_t variable) const;

  TextWriter file_;
  std::vector<Variable> variables_;
  std::vector<std::size_t> input_variable_;  // by port; 0 for a port without one
  std::vector<Change> queue_;
  bool values_dumped_ = false;
  std::uint64_t last_time_ = 0;
  std::string line_;
};

}  // namespace vorel2::sim
