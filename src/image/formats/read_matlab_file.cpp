// The MATLAB-syntax function of pass 10: the decimal numbers of its matrix,
// in order. "%" comments and "..." continuations are passed over.
#include "image/formats/format_readers.h"
#include "image/formats/image_builder.h"
#include "image/formats/image_error.h"
#include "image/formats/text_lines.h"
#include "tools/text_scan.h"

namespace vorel2 {
namespace {

// Collects the decimal numbers between the first '[' outside a comment and the next ']' into a
// program memory. read_matlab_file looks for the bracket line by line, then gives the rest of that
// line and each later line to matrix_line, whose returned Place decides whether reading goes on.
// Lines after the closing one are not read.
enum class Place { kBefore, kInside, kAfter };

// Reads the numbers of one line inside the matrix; returns the place after it.
Place matrix_line(std::string_view text, std::size_t i, TextLines& lines, ImageBuilder& image) {
  while (i < text.size()) {
    char c = text[i];
    // Either mark drops the rest of the line but leaves the matrix open, so a ']' behind it does
    // not close the matrix.
    if (c == '%' || text.substr(i, 3) == "...") return Place::kInside;
    if (c == ']') return Place::kAfter;
    if (is_blank(c) || c == ',' || c == ';') {
      ++i;
    } else if (c >= '0' && c <= '9') {
      // The whole run of word characters is taken, so "12ab" is judged as one word and not split
      // after 12.
      std::size_t start = i;
      while (i < text.size() && is_word_char(text[i])) ++i;
      std::string_view word = text.substr(start, i - start);
      std::optional<std::uint64_t> value = parse_digits(word, 10);
      if (!value) lines.fail(quoted(word) + " is no decimal number");
      image.append(lines.number(), *value);
    } else {
      lines.fail("unexpected '" + shown(text.substr(i, 1)) + "' in the matrix");
    }
  }
  return Place::kInside;
}

}  // namespace

ProgramMemory read_matlab_file(InputBytes& file) {
  TextLines lines(file);
  ImageBuilder image(file.path());
  image.set_value_radix(10);
  Place place = Place::kBefore;
  std::string line;
  while (place != Place::kAfter && lines.next(line)) {
    std::string_view text = line;
    std::size_t from = 0;
    if (place == Place::kBefore) {
      // Without a '%', find gives npos and substr keeps the whole line.
      std::size_t open = text.substr(0, text.find('%')).find('[');
      if (open == std::string_view::npos) continue;
      from = open + 1;
    }
    place = matrix_line(text, from, lines, image);
  }
  if (place == Place::kBefore) lines.fail("no matrix '[ ... ]'");
  if (place == Place::kInside) lines.fail("the matrix is not closed by ']'");
  return image.complete_memory(lines.number());
}

}  // namespace vorel2
