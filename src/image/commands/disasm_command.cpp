// vorel2-image disasm IMAGE: a source that assembles back to IMAGE.
#include "base/text.h"
#include "image/analysis/mapped_names.h"
#include "image/analysis/word_text.h"
#include "image/commands/commands.h"
#include "image/commands/input_format.h"
#include "image/commands/output_file.h"
#include "image/formats/image_error.h"
#include "image/formats/image_reader.h"
#include "image/formats/labels_file.h"
#include "isa/disassembly.h"

namespace vorel2 {
namespace {

// Every word that no statement gives, then the refusal.
[[noreturn]] void refuse_invalid(const std::string& path, const std::vector<InvalidWord>& invalid) {
  // Builds one message with a line for each bad word, so a single run shows them all.
  std::string report =
      file_message(path, 0,
                   std::to_string(invalid.size()) + (invalid.size() == 1 ? " word" : " words") +
                       " that no instruction encodes to:");
  for (const InvalidWord& w : invalid) {
    report += "\n  address " + hex3_text(static_cast<long>(w.address)) + ": " + word_digits(w.word);
  }
  throw FatalError{kBadInputCode, report};
}

}  // namespace

// Checks the map and the image's words before choosing a destination, so a refusal leaves the
// output untouched. The labels come from one of two sources: the map, when given, or else the jump
// and call targets, with the names that --labels supplies.
int disasm_command(const std::vector<std::string>& arguments, ToolContext& context) {
  ParsedArguments parsed = parse_subcommand(
      arguments, {{"output", 'o', true}, {"labels", 0, true}, {"from", 0, true}, {"map", 0, true}});
  require_operands(parsed, 1, "disasm IMAGE");
  const std::string& path = parsed.operands[0];
  ProgramMemory memory = read_image_or_fail(path, chosen_format(parsed, "from", path));
  std::optional<ProgramMapFile> map = chosen_map(parsed, memory);
  std::vector<InvalidWord> invalid = invalid_words(memory);
  if (!invalid.empty()) refuse_invalid(path, invalid);
  // Collects the files this run reads, so that write_output_file can refuse to replace any of
  // them.
  std::vector<std::string> inputs = {path};
  if (const std::string* map_path = parsed.value("map")) inputs.push_back(*map_path);
  MappedNames mapped;
  if (map) {
    mapped = mapped_names(*map, memory);
  } else {
    // Reached just without a map, so --labels is read, and joins the inputs, in this case alone.
    // Without --labels, known stays empty.
    std::map<std::size_t, std::string> known;
    if (const std::string* labels = parsed.value("labels")) {
      known = read_labels_file(*labels);
      inputs.push_back(*labels);
    }
    mapped.labels = target_labels(memory, known);
  }
  // Shared by both destinations below. It captures by reference, so it must run before this
  // function returns.
  auto write = [&](TextWriter& writer) {
    write_disassembly(memory, mapped.labels, path, writer, mapped.names);
  };
  if (const std::string* out = parsed.value("output")) {
    write_output_file(*out, inputs, write);
  } else {
    write(context.out);
  }
  return 0;
}

}  // namespace vorel2
