/*
 * Sends each image format that needs no template to its writer. The name reaches only the MATLAB
 * and C header writers, which build identifiers from it.
 */
#include "tools/format_writers.h"
#include "writers/pass10_matlab_file.h"
#include "writers/pass11_memory_dumps.h"

namespace vorel2 {

void write_plain_image(const ProgramMemory& memory, ImageFormat format, std::string_view name,
                       TextWriter& out) {
  switch (format) {
    case ImageFormat::kHex: return write_hex_dump(memory, out);
    case ImageFormat::kDec: return write_dec_dump(memory, out);
    case ImageFormat::kMatlab: return write_matlab_text(memory, name, out);
    case ImageFormat::kMif: return write_mif(memory, out);
    case ImageFormat::kMem: return write_mem(memory, out);
    case ImageFormat::kMemb: return write_memb(memory, out);
    case ImageFormat::kIntelHex: return write_intel_hex(memory, out);
    case ImageFormat::kBin: return write_binary(memory, out);
    case ImageFormat::kCHeader: return write_c_header(memory, name, out);
    // These formats are filled from a template, which this function has no parameter for, so they
    // leave the switch and end in the throw below.
    case ImageFormat::kCoe:
    case ImageFormat::kVerilog:
    case ImageFormat::kVhdl: break;
  }
  throw FatalError{FatalCode::kIndexOutOfRange};
}

}  // namespace vorel2
