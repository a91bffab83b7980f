// libFuzzer target: arbitrary bytes read as a program map. Every read must
// end in a map or in a clean message that names the file; a map read must
// hold only what its reader promises (addresses ascending within the
// memory, codes of 18-bit words, values of their kind), and a disassembly
// in its names must run on the image it describes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "image/analysis/mapped_names.h"
#include "isa/disassembly.h"
#include "tools/program_map_file.h"

namespace {

void check_map(const vorel2::ProgramMapFile& map) {
  int previous = -1;
  vorel2::ProgramMemory memory;
  for (const vorel2::AddressEntry& entry : map.map.addresses) {
    if (entry.address <= previous || entry.address > 0x3FF)
      vorel2_fuzz::fail("an address out of order or out of the memory", entry.code);
    if (entry.code.size() != 5 || std::stoul(entry.code, nullptr, 16) > 0x3FFFF)
      vorel2_fuzz::fail("a code that is no word", entry.code);
    if (entry.line < 1) vorel2_fuzz::fail("a line before the first", entry.code);
    previous = entry.address;
    memory.store_text(static_cast<std::size_t>(entry.address), entry.code);
  }
  for (const vorel2::NameDefinition& label : map.map.labels)
    if (label.value.size() != 3) vorel2_fuzz::fail("a label that is no address", label.value);
  for (const vorel2::NameDefinition& r : map.map.registers)
    if (r.value.size() != 3 || r.value[0] != 's') vorel2_fuzz::fail("no register", r.value);
  if (vorel2::map_disagreement("in.json", map, memory))
    vorel2_fuzz::fail("a map disagrees with the image made of it", "in.json");
  if (!vorel2::invalid_words(memory).empty()) return;
  vorel2::MappedNames names = vorel2::mapped_names(map, memory);
  vorel2::TextWriter out = vorel2::TextWriter::discard();
  vorel2::write_disassembly(memory, names.labels, "in.hex", out, names.names);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vorel2_fuzz::enter_work_dir();
  vorel2_fuzz::write_file("in.json", std::string_view(reinterpret_cast<const char*>(data), size));
  vorel2::ProgramMapRead read = vorel2::read_program_map("in.json");
  if (read.map) {
    check_map(*read.map);
  } else if (read.error.rfind("in.json: ", 0) != 0) {
    vorel2_fuzz::fail("a message that does not name the map", read.error);
  }
  return 0;
}
