// libFuzzer target: arbitrary bytes read by the debug adapter as what an
// editor sends, with the small programs of the adapter's tests in the
// working folder for a launch to name. Whatever the bytes, a session must
// end by itself once its input ends, with status 0 (the input ended or the
// editor disconnected) or 2 (the input was no protocol), and every request
// it can parse is answered without a crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "fuzz_common.h"
#include "os/os.h"
#include "sim/dap_channel.h"
#include "sim/dap_session.h"

#ifndef VOREL2_DAP_FIXTURES
#error "VOREL2_DAP_FIXTURES must name the folder of the adapter tests' programs"
#endif

namespace {

// The programs, stimulus and the rest the adapter's tests launch, copied
// once into the working folder.
void copy_fixtures() {
  static bool copied = false;
  if (copied) return;
  copied = true;
  for (const auto& entry : std::filesystem::directory_iterator(VOREL2_DAP_FIXTURES)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".dvl" && extension != ".txt") continue;
    vorel2_fuzz::write_file(entry.path().filename().string(),
                            vorel2_fuzz::read_file(entry.path().string()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vorel2_fuzz::enter_work_dir();
  copy_fixtures();
  vorel2_fuzz::write_file("in.bin", std::string_view(reinterpret_cast<const char*>(data), size));
  vorel2::os::FileHandle in = vorel2::os::open_for_reading("in.bin");
  vorel2::os::FileHandle out = vorel2::os::open_for_writing("/dev/null");
  int status = 0;
  {
    vorel2::sim::DapChannel channel(in, out);
    status = vorel2::sim::run_dap(channel);
  }
  vorel2::os::close(in);
  vorel2::os::close(out);
  if (status != 0 && status != 2) vorel2_fuzz::fail("a session ends with neither 0 nor 2", "");
  return 0;
}
