/*
 * Picks the reader for a format and runs it on the opened file. read_image_or_fail() lets a
 * FatalError through, while read_image() wraps it and turns the error into a message, so that its
 * callers test a value instead of catching.
 */
#include "image/formats/image_reader.h"

#include "image/formats/format_readers.h"
#include "image/formats/image_error.h"

namespace vorel2 {

ProgramMemory read_image_or_fail(const std::string& path, ImageFormat format) {
  InputBytes file(path);
  switch (format) {
    case ImageFormat::kHex:
    case ImageFormat::kMem: return read_readmem(file, 16);
    case ImageFormat::kMemb: return read_readmem(file, 2);
    case ImageFormat::kDec: return read_decimal_dump(file);
    case ImageFormat::kCoe: return read_coefficient_file(file);
    case ImageFormat::kMatlab: return read_matlab_file(file);
    case ImageFormat::kMif: return read_mif(file);
    case ImageFormat::kIntelHex: return read_intel_hex(file);
    case ImageFormat::kBin: return read_binary(file);
    case ImageFormat::kCHeader: return read_c_header(file);
    case ImageFormat::kVerilog: return read_hdl_init_strings(file, true);
    case ImageFormat::kVhdl: return read_hdl_init_strings(file, false);
  }
  // Reached only when `format` holds none of the values listed above.
  fail_input(path, 0, "unknown format");
}

ImageRead read_image(const std::string& path, ImageFormat format) {
  try {
    return {read_image_or_fail(path, format), ""};
  } catch (const FatalError& error) {
    // An error with a stop cause is about the run, not this file, so it must not become a message.
    if (error.cause != StopCause::kNone) throw;
    return {std::nullopt,
            error.report.empty() ? file_message(path, 0, os_error_text(error)) : error.report};
  }
}

}  // namespace vorel2
