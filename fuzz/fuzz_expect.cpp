// libFuzzer target: arbitrary bytes read as an --expect file of vorel2-sim.
// The form check must end in one message "vorel2-sim: in.txt:LINE: TEXT"
// with no raw control byte, or pass; a file that passes is then checked
// against a run of events (with a port filter and in order-only mode), and
// a difference report must name the file and show both lines.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "sim/expect_checker.h"

namespace {

void check_message(const std::string& message) {
  if (message.rfind("vorel2-sim: in.txt:", 0) != 0)
    vorel2_fuzz::fail("a message names no line", message);
  for (std::size_t i = 0; i < message.size(); ++i) {
    const auto c = static_cast<unsigned char>(message[i]);
    if ((c < 0x20 && c != '\n') || c == 0x7F)
      vorel2_fuzz::fail("a raw control byte in a message", message);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vorel2_fuzz::enter_work_dir();
  vorel2_fuzz::write_file("in.txt", std::string_view(reinterpret_cast<const char*>(data), size));
  if (std::optional<std::string> error = vorel2::sim::ExpectChecker::check_form("in.txt")) {
    if (error->find('\n') != std::string::npos)
      vorel2_fuzz::fail("a form message of two lines", *error);
    check_message(*error);
    return 0;
  }
  for (int mode = 0; mode < 3; ++mode) {
    vorel2::sim::ExpectRules rules;
    rules.order_only = mode == 2;
    if (mode == 1) {
      std::array<bool, 256> ports{};
      ports[1] = true;
      rules.ports = ports;
    }
    vorel2::sim::ExpectChecker checker("in.txt", rules);
    // The events a ticker makes: port 00 and 01 in turn, every 4 cycles.
    for (std::uint64_t cycle = 0; cycle < 64 && !checker.differs(); cycle += 4)
      checker.event(cycle, static_cast<std::uint8_t>((cycle / 4) % 2),
                    static_cast<std::uint8_t>(cycle));
    checker.finish();
    if (checker.differs()) {
      const std::string report = checker.report();
      check_message(report);
      if (report.find("\n  expected: ") == std::string::npos ||
          report.find("\n  actual:   ") == std::string::npos)
        vorel2_fuzz::fail("a difference report without both lines", report);
    }
  }
  return 0;
}
