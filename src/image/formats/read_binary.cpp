// The raw image: 1024 words of 3 bytes, most significant first.
#include "base/text.h"
#include "image/formats/format_readers.h"
#include "image/formats/image_error.h"

namespace vorel2 {

// Shifts bytes into `word` and stores it at every third one: 03 FF FF gives 3FFFF and is kept, 04
// 00 00 gives 40000 and is refused.
ProgramMemory read_binary(InputBytes& file) {
  constexpr std::size_t kBytes = 3 * ProgramMemory::kWords;
  ProgramMemory memory;
  std::uint32_t word = 0;
  std::size_t count = 0;
  for (int byte = file.next(); byte >= 0; byte = file.next()) {
    // Tested when byte 3073 arrives, so a huge file is not read to its end.
    if (count == kBytes)
      fail_input(file.path(), 0, "more than 3072 bytes; a .bin image is 1024 words of 3 bytes");
    word = word << 8 | static_cast<std::uint32_t>(byte);
    ++count;
    if (count % 3 != 0) continue;
    // After byte 6 this is 6 / 3 - 1 = 1, and the word began at byte offset 6 - 3 = 3.
    std::size_t address = count / 3 - 1;
    if (word > 0x3FFFF) {
      fail_input(file.path(), 0,
                 "word " + hex3_text(static_cast<long>(address)) + " (byte " +
                     std::to_string(count - 3) + "): value " + hex_text(word) +
                     " is above 3FFFF (words have 18 bits)");
    }
    memory.store_word(address, word);
    // Without this the next word would still carry the bits of this one.
    word = 0;
  }
  if (count != kBytes) {
    fail_input(file.path(), 0,
               std::to_string(count) + " bytes; a .bin image is exactly 3072 bytes");
  }
  return memory;
}

}  // namespace vorel2
