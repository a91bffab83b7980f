// The decimal dump of pass 11: one number to a line, with blanks around it.
#include "image/formats/blank_words.h"
#include "image/formats/format_readers.h"
#include "image/formats/image_builder.h"
#include "image/formats/image_error.h"
#include "image/formats/text_lines.h"
#include "tools/text_scan.h"

namespace vorel2 {

ProgramMemory read_decimal_dump(InputBytes& file) {
  TextLines lines(file);
  ImageBuilder image(file.path());
  image.set_value_radix(10);
  std::string line;
  while (lines.next(line)) {
    for (std::string_view word : blank_separated(line)) {
      std::optional<std::uint64_t> value = parse_digits(word, 10);
      if (!value) lines.fail(quoted(word) + " is no decimal number");
      image.append(lines.number(), *value);
    }
  }
  return image.complete_memory(lines.number());
}

}  // namespace vorel2
