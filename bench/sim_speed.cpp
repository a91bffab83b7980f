// Simulated instructions per second of vorel2-sim: the whole run (options,
// image, stimulus, output events written to /dev/null) on a loop program
// and on each program named on the command line.
//
//   sim_speed CYCLES [IMAGE[:STIMULUS]]...
//
// A run stops by --cycles, so it runs CYCLES / 2 instructions. bench/sim.sh
// builds this and passes the assembled examples.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "isa/program_memory.h"
#include "sim/run_simulator.h"

namespace {

// A mix of register, shift and jump instructions, and no output:
//   000 LOAD s00, 00      001 LOAD s01, FF
//   002 ADD s00, 01       003 ADDCY s02, 00     004 XOR s03, s00
//   005 SR0 s03           006 SUB s01, 01       007 JUMP NZ, 002
//   008 LOAD s01, FF      009 JUMP 002
const std::vector<std::pair<int, std::uint32_t>> kLoop = {
    {0x000, 0x00000}, {0x001, 0x001FF}, {0x002, 0x08001}, {0x003, 0x0A200}, {0x004, 0x16300},
    {0x005, 0x2830E}, {0x006, 0x0C101}, {0x007, 0x35402}, {0x008, 0x001FF}, {0x009, 0x34002}};

std::string write_loop_image(const std::string& name) {
  vorel2::ProgramMemory memory;
  for (auto [address, word] : kLoop) memory.store_word(static_cast<std::size_t>(address), word);
  std::ofstream out(name, std::ios::binary);
  for (std::size_t a = 0; a < vorel2::ProgramMemory::kWords; ++a) out << memory.text(a) << "\r\n";
  return name;
}

void measure(const std::string& label, const std::string& cycles, const std::string& image,
             const std::string& stimulus) {
  std::vector<std::string> args = {"--cycles", cycles};
  if (!stimulus.empty()) args.insert(args.end(), {"--stimulus", stimulus});
  args.push_back(image);
  vorel2::TextWriter out = vorel2::TextWriter::open_for_writing("/dev/null");
  vorel2::TextWriter err = vorel2::TextWriter::standard_error();
  const auto start = std::chrono::steady_clock::now();
  const int status = vorel2::sim::run_simulator(args, out, err);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double instructions = std::strtod(cycles.c_str(), nullptr) / 2;
  std::printf("%-12s %6.3f s  %8.1f million instructions/s%s\n", label.c_str(), seconds,
              instructions / seconds / 1e6, status == 0 ? "" : "  (status not 0)");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: sim_speed CYCLES [IMAGE[:STIMULUS]]...\n");
    return 2;
  }
  const std::string cycles = argv[1];
  measure("loop", cycles, write_loop_image("sim_speed_loop.hex"), "");
  for (int i = 2; i < argc; ++i) {
    std::string image = argv[i];
    std::string stimulus;
    if (std::size_t colon = image.find(':'); colon != std::string::npos) {
      stimulus = image.substr(colon + 1);
      image.resize(colon);
    }
    std::string label = image.substr(image.find_last_of('/') + 1);
    measure(label.substr(0, label.find('.')), cycles, image, stimulus);
  }
  return 0;
}
