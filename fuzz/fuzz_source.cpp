// Feeds each input as the source prog.dvl to a whole in-process run of the
// assembler, with the shipped templates beside it, and checks what every run
// must do: end by itself, report success only with status 0, write complete
// memory forms on success, and leave the source and the templates untouched.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"

namespace {

struct Templates {
  std::string vhd, v, coe;
};

const Templates& shipped_templates() {
  static const Templates templates{vorel2_fuzz::read_file("ROM_form.vhd"),
                                   vorel2_fuzz::read_file("ROM_form.v"),
                                   vorel2_fuzz::read_file("ROM_form.coe")};
  return templates;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vorel2_fuzz::enter_work_dir();
  const Templates& templates = shipped_templates();
  const std::string source(reinterpret_cast<const char*>(data), size);
  vorel2_fuzz::write_file("prog.dvl", source);

  std::string console;
  const int status = vorel2_fuzz::run_vorel2(console);

  vorel2_fuzz::check_run(status, console);
  if (status == 0) vorel2_fuzz::check_outputs(console);
  if (vorel2_fuzz::read_file("prog.dvl") != source)
    vorel2_fuzz::fail("the source was changed", console);
  if (vorel2_fuzz::read_file("ROM_form.vhd") != templates.vhd ||
      vorel2_fuzz::read_file("ROM_form.v") != templates.v ||
      vorel2_fuzz::read_file("ROM_form.coe") != templates.coe) {
    vorel2_fuzz::fail("a template was changed", console);
  }
  return 0;
}
