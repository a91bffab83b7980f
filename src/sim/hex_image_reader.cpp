// TEMPORARY: see hex_image_reader.h.
#include "sim/hex_image_reader.h"

#include "driver/text_file.h"
#include "driver/text.h"
#include "sim/text_lines.h"

namespace vorel2::sim {
namespace {

constexpr std::uint32_t kLargestWord = 0x3FFFF;

// Refuses an empty text, so a blank line in the image is an error. Leaves word untouched on
// failure.
bool parse_word(std::string_view text, std::uint32_t& word) {
  if (text.empty() || text.size() > 5) return false;
  std::uint32_t value = 0;
  for (char c : text) {
    // Folded to upper case so that the conversion below has only two ranges: 'f' becomes 'F', then
    // 15.
    const char u = (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c;
    if (!is_hex_digit(u)) return false;
    value = value * 16 + static_cast<std::uint32_t>(u <= '9' ? u - '0' : u - 'A' + 10);
  }
  word = value;
  return true;
}

}  // namespace

HexImage read_hex_image(const std::string& name) {
  TextLines lines(InputFile::open_for_reading(name));
  ProgramMemory memory;
  std::string line;
  std::size_t address = 0;
  auto fail = [&](const std::string& text) {
    return HexImage{std::nullopt, name + ":" + std::to_string(lines.number()) + ": error: " + text};
  };
  while (lines.next(line)) {
    // Tested after a line was read, so 1024 lines are accepted and one more fails, even a blank
    // one.
    if (address == ProgramMemory::kWords) return fail("more than 1024 words");
    const std::string text = trim_blanks(line);
    std::uint32_t word = 0;
    if (!parse_word(text, word)) return fail("'" + text + "' is not a word of 1 to 5 hex digits");
    // Five digits can hold 20 bits, so FFFFF parses and is refused only here.
    if (word > kLargestWord) return fail("'" + text + "' is wider than 18 bits");
    memory.store_word(address++, word);
  }
  return HexImage{memory, ""};
}

}  // namespace vorel2::sim
