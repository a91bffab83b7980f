// Feeds each input as the Verilog template ROM_form.v to a run of one fixed,
// valid program, and checks that the run ends by itself with status 0 or 1,
// that a successful run writes a well-formed prog.v (every line ends in CR LF,
// no empty line) and that the template is left untouched.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"

namespace {

// Codes at both ends of the memory and in the middle, with both high bits in
// use, so that data and parity tags of several blocks give varied digits.
const char kProgram[] =
    "; fixed program for template fuzzing\r\n"
    "CONSTANT max, 3F\r\n"
    "NAMEREG s01, count\r\n"
    "start: LOAD count, max\r\n"
    "loop:  SUB count, 01\r\n"
    "       OUTPUT count, (s02)\r\n"
    "       JUMP NZ, loop\r\n"
    "       CALL sub\r\n"
    "       RETURNI ENABLE\r\n"
    "ADDRESS 1F0\r\n"
    "sub:   INPUT s1F, 80\r\n"
    "       SL0 s1F\r\n"
    "       ADDCY s1F, count\r\n"
    "       RETURN C\r\n"
    "ADDRESS 3FE\r\n"
    "       DISABLE INTERRUPT\r\n"
    "       JUMP start\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = false;
  if (!ready) {
    vorel2_fuzz::enter_work_dir();
    vorel2_fuzz::write_file("prog.dvl", kProgram);
    ready = true;
  }
  const std::string tmpl(reinterpret_cast<const char*>(data), size);
  vorel2_fuzz::write_file("ROM_form.v", tmpl);

  std::string console;
  const int status = vorel2_fuzz::run_vorel2(console);

  vorel2_fuzz::check_run(status, console);
  if (status == 0) {
    vorel2_fuzz::check_outputs(console);
    const std::string out = vorel2_fuzz::read_file("prog.v");
    for (std::size_t i = 0; i < out.size(); ++i) {
      if (out[i] == '\r' && (i + 1 == out.size() || out[i + 1] != '\n'))
        vorel2_fuzz::fail("prog.v holds a lone CR", console);
      if (out[i] == '\n' && (i == 0 || out[i - 1] != '\r'))
        vorel2_fuzz::fail("prog.v holds a lone LF", console);
    }
    if (!out.empty() && !vorel2_fuzz::ends_with(out, "\r\n"))
      vorel2_fuzz::fail("prog.v does not end in CR LF", console);
    if (out.rfind("\r\n", 0) == 0 || vorel2_fuzz::contains(out, "\n\r\n"))
      vorel2_fuzz::fail("prog.v holds an empty line", console);
  } else if (!vorel2_fuzz::contains(console, "PASS 9 - ")) {
    vorel2_fuzz::fail("the fixed program failed before the Verilog pass", console);
  }
  if (vorel2_fuzz::read_file("ROM_form.v") != tmpl)
    vorel2_fuzz::fail("the template was changed", console);
  if (vorel2_fuzz::read_file("prog.dvl") != kProgram)
    vorel2_fuzz::fail("the source was changed", console);
  return 0;
}
