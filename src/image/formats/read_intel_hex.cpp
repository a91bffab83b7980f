// Word-addressed Intel HEX: data records of whole 3-byte words at word
// addresses, every checksum verified, ended by an end-of-file record.
#include <vector>

#include "base/text.h"
#include "image/formats/format_readers.h"
#include "image/formats/image_builder.h"
#include "image/formats/image_error.h"
#include "image/formats/text_lines.h"
#include "tools/text_scan.h"

namespace vorel2 {
namespace {

// Turns Intel HEX text into a program memory, one record at a time. parse_lines hands each line to
// line(), which gets checked bytes from record_bytes and then acts on the type byte: data goes to
// the image builder, address records move base_, and the end record sets ended_. Both fields carry
// over between lines, so records take effect in file order. finish() has to come last, because
// only then can a missing end record be noticed.
constexpr int kData = 0, kEndOfFile = 1, kSegment = 2, kStartSegment = 3, kLinear = 4,
              kStartLinear = 5;

// The bytes of one record line, checked for form, length and checksum.
std::vector<std::uint8_t> record_bytes(std::string_view text, TextLines& lines) {
  if (text.empty() || text[0] != ':') lines.fail("a record must begin with ':'");
  std::string_view digits = text.substr(1);
  if (digits.size() % 2 != 0) lines.fail("a record has an odd number of hex digits");
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    int high = digit_value(digits[i], 16), low = digit_value(digits[i + 1], 16);
    if (high < 0 || low < 0) lines.fail(quoted(digits.substr(i, 2)) + " is no hex byte");
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  if (bytes.size() < 5) lines.fail("a record is shorter than 5 bytes");
  // The 5 are the count byte, two address bytes, the type and the checksum, so a count of 3 needs
  // 8 bytes in all. line() relies on this when it indexes the data by the count.
  if (bytes.size() != std::size_t{bytes[0]} + 5)
    lines.fail("the record's length does not match its byte count");
  unsigned sum = 0;
  for (std::uint8_t b : bytes) sum += b;
  if (sum % 256 != 0) {
    // All bytes with the checksum must sum to 0 modulo 256. For 00 00 00 01 the others sum to 1,
    // which gives 255, or FF. The outer % 256 turns 256 into 0 when the others already sum to a
    // multiple of 256.
    unsigned expected = (256 - (sum - bytes.back()) % 256) % 256;
    lines.fail("bad checksum " + hex2_text(bytes.back()) + " (the record's bytes give " +
               hex2_text(expected) + ")");
  }
  return bytes;
}

class IntelHexReader {
 public:
  IntelHexReader(TextLines& lines, ImageBuilder& image) : lines_(lines), image_(image) {}

  /// One line: one record.
  void line(std::string_view text) {
    std::size_t end = text.find_last_not_of(" \t");
    std::size_t start = text.find_first_not_of(" \t");
    // This comes before the test of ended_, so blank lines may follow the end-of-file record.
    if (end == std::string_view::npos) return;  // an empty line
    if (ended_) lines_.fail("a record after the end-of-file record");
    std::vector<std::uint8_t> bytes = record_bytes(text.substr(start, end - start + 1), lines_);
    std::size_t count = bytes[0];
    std::uint64_t offset = std::uint64_t{bytes[1]} << 8 | bytes[2];
    const std::uint8_t* data = bytes.data() + 4;
    switch (bytes[3]) {
      case kData:
        if (count % 3 != 0)
          lines_.fail("a data record of " + std::to_string(count) + " bytes (words have 3)");
        // Three bytes make one word, high byte first, so 02 34 56 is stored as 0x023456. The
        // address moves by one for each word, not for each byte.
        for (std::size_t i = 0; i < count; i += 3) {
          std::uint64_t word =
              std::uint64_t{data[i]} << 16 | std::uint64_t{data[i + 1]} << 8 | data[i + 2];
          image_.store(lines_.number(), base_ + offset + i / 3, word);
        }
        return;
      case kEndOfFile: ended_ = true; return;
      case kSegment:
      case kLinear:
        if (count != 2) lines_.fail("an extended address record must hold 2 bytes");
        // A new base replaces the old one. The bytes 00 10 give 0x100 in a segment record and
        // 0x100000 in a linear one.
        base_ = (std::uint64_t{data[0]} << 8 | data[1]) << (bytes[3] == kSegment ? 4 : 16);
        return;
      case kStartSegment:
      case kStartLinear: return;  // a start address means nothing to a program memory
      default: lines_.fail("unknown record type " + hex2_text(bytes[3]));
    }
  }

  const ProgramMemory& finish() {
    if (!ended_) lines_.fail("no end-of-file record (:00000001FF)");
    return image_.memory();
  }

 private:
  TextLines& lines_;
  ImageBuilder& image_;
  std::uint64_t base_ = 0;
  bool ended_ = false;
};

}  // namespace

ProgramMemory read_intel_hex(InputBytes& file) { return parse_lines<IntelHexReader>(file); }

}  // namespace vorel2
