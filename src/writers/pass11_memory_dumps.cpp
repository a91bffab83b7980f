#include "writers/pass11_memory_dumps.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/console_lines.h"
#include "writers/word_numbers.h"

namespace vorel2 {

// Each line laid out in place in the writer's buffer, which always has room
// for a few bytes.
void write_hex_dump(const ProgramMemory& memory, TextWriter& out) {
  const std::string_view line_end = out.line_end();
  for (std::size_t a = 0; a < ProgramMemory::kWords; ++a) {
    const std::string_view text = memory.text(a);
    char* at = out.room(text.size() + line_end.size());
    at = std::copy(text.begin(), text.end(), at);
    std::copy(line_end.begin(), line_end.end(), at);
  }
}

// A word's number and one blank after it, as every number item ends.
void write_dec_dump(const ProgramMemory& memory, TextWriter& out) {
  const std::string_view line_end = out.line_end();
  char line[kWordNumberChars + 1 + kLineEndChars];
  for (std::size_t a = 0; a < ProgramMemory::kWords; ++a) {
    char* end = put_word_number(line, memory.word(a));
    *end++ = ' ';
    end = std::copy(line_end.begin(), line_end.end(), end);
    const auto size = static_cast<std::size_t>(end - line);
    std::copy(line, end, out.room(size));
  }
}

void write_memory_dumps(const RunState& run) {
  write_pass_heading(run.console, "PASS 11 - Writing memory definition files '" +
                                      run.names.hex_name + "' and '" + run.names.dec_name + "'.");
  // A run that writes one of the two leaves the other's name empty.
  std::optional<TextWriter> hex, dec;
  if (!run.names.hex_name.empty()) hex.emplace(run.output_file(run.names.hex_name));
  if (!run.names.dec_name.empty()) dec.emplace(run.output_file(run.names.dec_name));
  // Both dumps together stay well inside one write buffer each, so writing
  // one after the other makes the same writes as interleaving them would.
  if (hex) write_hex_dump(run.memory, *hex);
  if (dec) write_dec_dump(run.memory, *dec);
  if (hex) hex->close();
  if (dec) dec->close();
}

}  // namespace vorel2
