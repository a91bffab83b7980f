// The contract of vorel2-image disasm: the assembler turns its source back
// into the identical image. Runs the disassembler and the whole assembler
// in-process on a batch of seeded random images.
//
//   disasm_round_trip <templates> <seed> <count> [<first>]
//
// Exits 1 at the first image that does not come back, keeping its work
// folder and naming the seed and index to replay it.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "assembler/run_assembler.h"
#include "base/text_file.h"
#include "image/formats/image_reader.h"
#include "isa/disassembly.h"
#include "random_images.h"
#include "temp_dir.h"

namespace fs = std::filesystem;
using namespace vorel2;

namespace {

void write_source(const ProgramMemory& memory, const std::string& name) {
  TextWriter out = TextWriter::open_for_writing(name);
  write_disassembly(memory, target_labels(memory, {}), "random image", out);
  out.close();
}

// The first address whose words differ, or -1.
long first_difference(const ProgramMemory& a, const ProgramMemory& b) {
  for (std::size_t i = 0; i < ProgramMemory::kWords; ++i) {
    if (a.word(i) != b.word(i)) return static_cast<long>(i);
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: disasm_round_trip <templates> <seed> <count> [<first>]\n";
    return 2;
  }
  fs::path templates = fs::absolute(argv[1]);
  std::uint64_t seed = std::stoull(argv[2]), count = std::stoull(argv[3]);
  std::uint64_t first = argc > 4 ? std::stoull(argv[4]) : 0;
  // A folder of its own, so that batches and builds can run side by side.
  fs::path work = test_support::make_temp_dir("round-trip");
  for (const char* name : {"ROM_form.coe", "ROM_form.v", "ROM_form.vhd"})
    fs::copy_file(templates / name, work / name);
  fs::current_path(work);
  for (std::uint64_t index = first; index < first + count; ++index) {
    ProgramMemory image = test::random_image(seed, index);
    write_source(image, "prog.dvl");
    std::string console;
    TextWriter capture = TextWriter::capture(&console);
    int status = run_assembler("prog", capture);
    capture.flush();
    ImageRead back = read_image("prog.hex", ImageFormat::kHex);
    long at = back.memory ? first_difference(image, *back.memory) : 0;
    if (status != 0 || !back.memory || at >= 0) {
      std::ofstream(work / "console.txt") << console;
      std::cerr << "FAIL: seed " << seed << " image " << index << ": vorel2 status " << status
                << (back.memory ? "" : ", no image: " + back.error)
                << (at >= 0 ? ", first difference at word " + std::to_string(at) : std::string())
                << "\n"
                << "  replay: disasm_round_trip " << argv[1] << " " << seed << " 1 " << index
                << "\n"
                << "  work folder kept: " << work.string() << "\n";
      return 1;
    }
  }
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(work);
  std::cout << "PASS: " << count << " images of seed " << seed << " from " << first
            << " assemble back to themselves\n";
  return 0;
}
