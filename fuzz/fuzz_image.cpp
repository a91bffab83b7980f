// libFuzzer target: arbitrary bytes read as an image of each input format.
// The first byte picks the format, the rest is the file; built with
// VOREL2_FUZZ_FORMAT (an extension, "mif"), the target reads every input
// whole as that one format, so that each reader gets a run of its own. Every read must end
// in an image or in a clean message that names the file; an image read must
// be written in the same format and read back unchanged, and the reports of
// vorel2-image (info, and disasm when every word decodes) must run on it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "image/analysis/image_summary.h"
#include "image/formats/image_reader.h"
#include "image/formats/image_writer.h"
#include "isa/disassembly.h"

namespace {

using vorel2::ImageFormat;

#ifndef VOREL2_FUZZ_FORMAT
constexpr ImageFormat kFormats[] = {
    ImageFormat::kHex, ImageFormat::kDec,     ImageFormat::kCoe,     ImageFormat::kMatlab,
    ImageFormat::kMif, ImageFormat::kMem,     ImageFormat::kMemb,    ImageFormat::kIntelHex,
    ImageFormat::kBin, ImageFormat::kCHeader, ImageFormat::kVerilog, ImageFormat::kVhdl,
};
#endif

void check_written_back(const vorel2::ProgramMemory& memory, ImageFormat format) {
  const std::string name = "back." + std::string(vorel2::format_extension(format));
  {
    vorel2::TextWriter out = vorel2::TextWriter::open_for_writing(name);
    vorel2::write_image(memory, format, "back", ".", out);
    out.close();
  }
  vorel2::ImageRead again = vorel2::read_image(name, format);
  if (!again.memory) vorel2_fuzz::fail("an image written back cannot be read", again.error);
  for (std::size_t a = 0; a < vorel2::ProgramMemory::kWords; ++a) {
    if (again.memory->word(a) != memory.word(a))
      vorel2_fuzz::fail("an image written back reads differently", name);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vorel2_fuzz::enter_work_dir();
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
#ifdef VOREL2_FUZZ_FORMAT
  static const ImageFormat format = *vorel2::format_named(VOREL2_FUZZ_FORMAT);
#else
  if (size == 0) return 0;
  ImageFormat format = kFormats[data[0] % std::size(kFormats)];
  bytes.remove_prefix(1);
#endif
  const std::string name = "in." + std::string(vorel2::format_extension(format));
  vorel2_fuzz::write_file(name, bytes);
  vorel2::ImageRead read = vorel2::read_image(name, format);
  if (!read.memory) {
    if (read.error.rfind(name + ":", 0) != 0)
      vorel2_fuzz::fail("a refusal does not name the file", read.error);
    return 0;
  }
  check_written_back(*read.memory, format);
  vorel2::ImageSummary summary = vorel2::summarize(*read.memory);
  if (summary.words_used + summary.words_free != vorel2::ProgramMemory::kWords) {
    vorel2_fuzz::fail("info counts more or fewer than 1024 words", name);
  }
  if (summary.invalid.empty()) {
    std::string source;
    vorel2::TextWriter out = vorel2::TextWriter::capture(&source);
    vorel2::write_disassembly(*read.memory, vorel2::target_labels(*read.memory, {}), name, out);
    out.flush();
  }
  return 0;
}
