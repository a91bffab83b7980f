// libFuzzer target: arbitrary bytes read as a stimulus file of vorel2-sim.
// Every read must end in a stimulus or in one message "vorel2-sim:
// in.txt:LINE: TEXT" with no raw control byte in it; a stimulus read must
// hold its events in cycle order, and play through a short run of a program
// that reads its inputs, answers outputs and takes interrupts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "isa/program_memory.h"
#include "sim/core.h"
#include "sim/stimulus.h"

namespace {

// 000 ENABLE INTERRUPT; 001 INPUT s00, 01; 002 OUTPUT s00, 02; 003 JUMP 001;
// 3FF OUTPUT s00, 03; then RETURNI ENABLE wraps to 000... kept short: 000 again.
vorel2::sim::Program test_program() {
  vorel2::ProgramMemory memory;
  memory.store_word(0x000, 0x3C001);
  memory.store_word(0x001, 0x20001);
  memory.store_word(0x002, 0x22002);
  memory.store_word(0x003, 0x34001);
  memory.store_word(0x3FE, 0x2C001);
  memory.store_word(0x3FF, 0x22003);
  return vorel2::sim::Program(memory);
}

class Sink final : public vorel2::sim::OutputPort {
 public:
  explicit Sink(vorel2::sim::StimulusPlayer& player) : player_(player) {}
  bool output(std::uint64_t cycle, std::uint8_t port, std::uint8_t value) override {
    return player_.answer_output(cycle, port, value);
  }

 private:
  vorel2::sim::StimulusPlayer& player_;
};

void check_message(const std::string& message) {
  if (message.rfind("vorel2-sim: in.txt:", 0) != 0)
    vorel2_fuzz::fail("a message names no line", message);
  for (char c : message) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
      vorel2_fuzz::fail("a raw control byte in a message", message);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vorel2_fuzz::enter_work_dir();
  vorel2_fuzz::write_file("in.txt", std::string_view(reinterpret_cast<const char*>(data), size));
  vorel2::sim::Stimulus stimulus;
  if (std::optional<std::string> error = stimulus.read_file("in.txt")) {
    check_message(*error);
    return 0;
  }
  const vorel2::sim::EventList& events = stimulus.events();
  for (std::size_t i = 1; i < events.size(); ++i) {
    if (events[i].cycle < events[i - 1].cycle) vorel2_fuzz::fail("events out of cycle order", "");
  }
  static const vorel2::sim::Program program = test_program();
  vorel2::sim::Core core(program, 4);
  vorel2::sim::StimulusPlayer player(stimulus);
  Sink sink(player);
  constexpr std::uint64_t kCycles = 4000;
  for (;;) {
    player.apply_due(core.state(), nullptr);
    if (core.state().cycle >= kCycles) break;
    const std::uint64_t horizon = std::min(kCycles, player.next_cycle());
    if (core.run(horizon, sink, nullptr) == vorel2::sim::Stop::kFault) break;
  }
  return 0;
}
