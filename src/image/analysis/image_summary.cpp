/*
 * Walks the memory once to count words in use, tally instructions and draw the map, and takes the
 * invalid words and stack depth from separate analyses.
 */
#include "image/analysis/image_summary.h"

#include "isa/decoder.h"

namespace vorel2 {

ImageSummary summarize(const ProgramMemory& memory, const std::vector<bool>& named) {
  constexpr std::size_t kMapWidth = 32;
  ImageSummary summary;
  summary.invalid = invalid_words(memory);
  std::string row;
  for (std::size_t a = 0; a < ProgramMemory::kWords; ++a) {
    std::uint32_t word = memory.word(a);
    std::optional<DecodedWord> d = decode_word(word);
    // The size test lets named be empty or shorter than the memory.
    const bool in_use = word != 0 || (a < named.size() && named[a]);
    char mark = !in_use ? '.' : d ? '#' : '?';
    if (in_use) {
      ++summary.words_used;
      summary.last_address = a;
      if (d)
        ++summary
              .instruction_counts[static_cast<std::size_t>(d->instruction - kInstructions.data())];
    }
    row += mark;
    // Rows are stored only when full, so kWords must be a multiple of kMapWidth.
    if (row.size() == kMapWidth) {
      summary.map.push_back(row);
      row.clear();
    }
  }
  summary.words_free = ProgramMemory::kWords - summary.words_used;
  summary.stack = call_depth(memory);
  return summary;
}

}  // namespace vorel2
