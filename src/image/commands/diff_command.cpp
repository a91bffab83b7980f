// vorel2-image diff A B: every address whose words differ, as diff does:
// status 0 for equal images, 1 when they differ (2 for trouble, set by
// run_image_tool).
#include "base/text.h"
#include "image/analysis/word_text.h"
#include "image/commands/commands.h"
#include "image/commands/input_format.h"
#include "image/formats/image_error.h"
#include "image/formats/image_reader.h"

namespace vorel2 {
namespace {

constexpr int kDiffer = 1;

std::string word_line(char side, std::size_t address, std::uint32_t word) {
  return std::string(1, side) + hex3_text(static_cast<long>(address)) + " " + word_digits(word) +
         "  " + instruction_text(word);
}

// One --from covers both images; without it each side goes by its own extension, so A and B may be
// in different formats.
ProgramMemory read_side(const ParsedArguments& parsed, std::size_t which) {
  const std::string& path = parsed.operands[which];
  return read_image_or_fail(path, chosen_format(parsed, "from", path));
}

}  // namespace

int diff_command(const std::vector<std::string>& arguments, ToolContext& context) {
  ParsedArguments parsed = parse_subcommand(arguments, {{"from", 0, true}});
  require_operands(parsed, 2, "diff A B");
  // Both images are read before the first line is written, so a failure to read either leaves no
  // partial listing.
  ProgramMemory a = read_side(parsed, 0);
  ProgramMemory b = read_side(parsed, 1);
  bool differ = false;
  for (std::size_t address = 0; address < ProgramMemory::kWords; ++address) {
    if (a.word(address) == b.word(address)) continue;
    // The two header lines wait for the first difference, so equal images print nothing. With
    // three differing addresses the output is two header lines and six word lines.
    if (!differ) {
      context.out.write_line("--- " + parsed.operands[0]);
      context.out.write_line("+++ " + parsed.operands[1]);
    }
    differ = true;
    context.out.write_line(word_line('-', address, a.word(address)));
    context.out.write_line(word_line('+', address, b.word(address)));
  }
  return differ ? kDiffer : 0;
}

}  // namespace vorel2
