/*
 * Splits a line at white space into views of its words.
 */
#include "image/formats/blank_words.h"

#include "tools/text_scan.h"

namespace vorel2 {

// The words point into the caller's text, so they must not outlive it. Leading, trailing and
// repeated blanks give no empty words.
std::vector<std::string_view> blank_separated(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && is_blank(line[i])) ++i;
    std::size_t start = i;
    while (i < line.size() && !is_blank(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

}  // namespace vorel2
