// $readmemh and $readmemb text, as Verilog simulators read it.
#include "image/formats/blank_words.h"
#include "image/formats/c_comments.h"
#include "image/formats/format_readers.h"
#include "image/formats/image_builder.h"
#include "image/formats/image_error.h"
#include "image/formats/text_lines.h"
#include "tools/text_scan.h"

namespace vorel2 {

// Stores blank-separated words at consecutive addresses from 0, until an '@' word moves the
// address. Comments are stripped from each line first, by one object that lives through the whole
// file, so a block comment may span lines.
ProgramMemory read_readmem(InputBytes& file, int radix) {
  const char* kind = radix == 16 ? "hexadecimal" : "binary";
  TextLines lines(file);
  ImageBuilder image(file.path());
  image.set_value_radix(radix);
  CComments comments;
  std::uint64_t address = 0;
  std::string line;
  while (lines.next(line)) {
    const std::string code = comments.strip(line);
    for (std::string_view word : blank_separated(code)) {
      if (word[0] == '@') {
        // The address is hexadecimal even when the words are binary: "@10" means 16 for both
        // radixes, and the next two words go to 16 and 17.
        std::optional<std::uint64_t> value = parse_digits(word.substr(1), 16, true);
        if (!value) lines.fail(quoted(word) + " is no address (@ and hexadecimal digits)");
        image.check_address(lines.number(), *value);
        address = *value;
        continue;
      }
      std::optional<std::uint64_t> value = parse_digits(word, radix, true);
      if (!value) lines.fail(quoted(word) + " is no " + kind + " word");
      image.store(lines.number(), address, *value);
      ++address;
    }
  }
  // Only the end of the input shows that a block was left open.
  if (comments.in_block()) lines.fail("a /* comment is not closed");
  return image.memory();
}

}  // namespace vorel2
