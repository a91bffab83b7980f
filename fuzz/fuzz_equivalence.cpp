// libFuzzer target: arbitrary bytes assembled twice, by vorel2 (its passes
// one after another through pass files on disk) and by vorel2-asm's
// in-memory sweeps (records made anew in each sweep, replays of earlier
// stages), which must agree: both succeed or both fail, and on success the
// eight outputs are the same bytes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "asm/assembly.h"
#include "fuzz_common.h"

namespace {

const char* const kOutputs[] = {"prog.log", "prog.coe", "prog.vhd", "prog.v",
                                "prog.m",   "prog.fmt", "prog.hex", "prog.dec"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vorel2_fuzz::enter_work_dir();
  const std::string source(reinterpret_cast<const char*>(data), size);
  vorel2_fuzz::write_file("prog.dvl", source);

  std::string console;
  const int status = vorel2_fuzz::run_vorel2(console);
  // A source of no statement at all is vorel2's own fatal report.
  if (vorel2_fuzz::contains(console, "err number")) return 0;

  std::error_code ec;
  std::filesystem::remove_all("memory", ec);
  std::filesystem::create_directory("memory");
  vorel2::AssembleOptions options;
  options.source_path = "prog.dvl";
  options.name = "prog";
  options.output_dir = "memory";
  options.template_dir = ".";
  const bool succeeded = vorel2::assemble(options).succeeded;
  if (succeeded != (status == 0)) {
    vorel2_fuzz::fail(succeeded ? "vorel2-asm succeeds where vorel2 fails"
                                : "vorel2-asm fails where vorel2 succeeds",
                      console);
  }
  if (!succeeded) return 0;
  for (const char* name : kOutputs) {
    if (vorel2_fuzz::read_file(name) != vorel2_fuzz::read_file(std::string("memory/") + name))
      vorel2_fuzz::fail((std::string("the outputs differ: ") + name).c_str(), console);
  }
  return 0;
}
