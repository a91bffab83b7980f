// vorel2-image info IMAGE [--json] [--map FILE]: what the program needs of the core.
#include "base/text.h"
#include "image/analysis/image_summary.h"
#include "image/analysis/word_text.h"
#include "image/commands/commands.h"
#include "image/commands/input_format.h"
#include "image/formats/image_reader.h"

namespace vorel2 {
namespace {

std::string address_text(std::size_t address) { return hex3_text(static_cast<long>(address)); }

void write_text_report(const std::string& path, const ImageSummary& s, TextWriter& out) {
  out.write_line(path + ": " + std::to_string(s.words_used) + " words used, last address " +
                 (s.last_address ? address_text(*s.last_address) : std::string("none")) + ", " +
                 std::to_string(s.words_free) + " words free");
  out.write_line("");
  out.write_line("Memory map, 32 words a row ('#' in use, '.' 00000, '?' no instruction):");
  // Row r starts at address 32 * r, so row 3 is labelled with address 96.
  for (std::size_t r = 0; r < s.map.size(); ++r)
    out.write_line(address_text(32 * r) + "  " + s.map[r]);
  out.write_line("");
  out.write_line("Instructions:");
  for (std::size_t i = 0; i < kInstructions.size(); ++i) {
    // Instructions the program doesn't use are left out here; the JSON report lists them with a
    // count of 0.
    if (s.instruction_counts[i] == 0) continue;
    std::string name(kInstructions[i].name);
    // Sets the name to exactly 9 characters so the counts line up; a longer name would be cut.
    name.resize(9, ' ');
    out.write_line("  " + name + std::to_string(s.instruction_counts[i]));
  }
  out.write_line("");
  out.write_line("Words that no instruction encodes to: " +
                 (s.invalid.empty() ? std::string("none") : std::to_string(s.invalid.size())));
  for (const InvalidWord& w : s.invalid)
    out.write_line("  " + address_text(w.address) + "  " + word_digits(w.word));
  out.write_line("");
  const CallDepth& stack = s.stack;
  // The recursive case is split off first because the other branch dereferences worst_case, which
  // must hold a value there.
  if (stack.recursive) {
    out.write_line("Call stack: recursive (the routine at " +
                   address_text(stack.recursive_routine) +
                   " is on a cycle of calls); its depth has no bound");
  } else {
    // The total is taken from the summary and isn't added up here, so it agrees with the parts
    // printed after it only as far as summarize keeps them in step.
    out.write_line("Call stack: at most " + std::to_string(*stack.worst_case) +
                   " deep: " + std::to_string(stack.main_program) +
                   " in the main program from 000, 1 for the interrupt, " +
                   std::to_string(stack.interrupt) + " in the interrupt routine from 3FF");
  }
}

// Builds the JSON by hand, so each comma and bracket is placed by the code here. Strings go out
// without escaping, which holds as long as names, digits and map rows contain no quote or
// backslash.
void write_json_report(const ImageSummary& s, TextWriter& out) {
  out.write_line("{");
  out.write_line("  \"words_used\": " + std::to_string(s.words_used) + ",");
  out.write_line(
      "  \"last_address\": " +
      (s.last_address ? "\"" + address_text(*s.last_address) + "\"" : std::string("null")) + ",");
  out.write_line("  \"words_free\": " + std::to_string(s.words_free) + ",");
  out.write_line("  \"instructions\": {");
  // instruction_counts runs parallel to kInstructions, so index i means the same instruction in
  // both. The last entry gets no comma, as JSON allows none there.
  for (std::size_t i = 0; i < kInstructions.size(); ++i) {
    out.write_line("    \"" + std::string(kInstructions[i].name) +
                   "\": " + std::to_string(s.instruction_counts[i]) +
                   (i + 1 < kInstructions.size() ? "," : ""));
  }
  out.write_line("  },");
  // No line end is written yet, so an empty list closes on the same line as []. Otherwise each
  // entry starts with its own line break, with a comma before it from the second on, and the
  // closing bracket gets a new line.
  out.write_text("  \"invalid_words\": [");
  for (std::size_t i = 0; i < s.invalid.size(); ++i) {
    out.write_text(std::string(i == 0 ? "" : ",") + "\n    {\"address\": \"" +
                   address_text(s.invalid[i].address) + "\", \"word\": \"" +
                   word_digits(s.invalid[i].word) + "\"}");
  }
  out.write_line(s.invalid.empty() ? "]," : "\n  ],");
  out.write_line("  \"max_call_depth\": " +
                 (s.stack.worst_case ? std::to_string(*s.stack.worst_case) : std::string("null")) +
                 ",");
  out.write_line(std::string("  \"recursive\": ") + (s.stack.recursive ? "true" : "false") + ",");
  out.write_line("  \"memory_map\": [");
  for (std::size_t r = 0; r < s.map.size(); ++r)
    out.write_line("    \"" + s.map[r] + "\"" + (r + 1 < s.map.size() ? "," : ""));
  out.write_line("  ]");
  out.write_line("}");
}

}  // namespace

int info_command(const std::vector<std::string>& arguments, ToolContext& context) {
  ParsedArguments parsed =
      parse_subcommand(arguments, {{"json", 0, false}, {"from", 0, true}, {"map", 0, true}});
  require_operands(parsed, 1, "info IMAGE");
  const std::string& path = parsed.operands[0];
  ProgramMemory memory = read_image_or_fail(path, chosen_format(parsed, "from", path));
  // Stays empty without --map. With it, there is one flag a word, set for each address the map
  // names, so that summarize can count a named 00000 as in use. The address is used directly as an
  // index and must be below kWords.
  std::vector<bool> named;
  if (std::optional<ProgramMapFile> map = chosen_map(parsed, memory)) {
    named.resize(ProgramMemory::kWords);
    for (const AddressEntry& entry : map->map.addresses)
      named[static_cast<std::size_t>(entry.address)] = true;
  }
  ImageSummary summary = summarize(memory, named);
  if (parsed.flags.count("json")) {
    write_json_report(summary, context.out);
  } else {
    write_text_report(path, summary, context.out);
  }
  return 0;
}

}  // namespace vorel2
