#include "source/source_reader.h"

#include <cstring>

#include "base/text.h"

namespace vorel2 {

std::string read_source_line(InputFile& file, char& line_end) {
  std::string line;
  file.read_through_line_end(line, line_end);
  return line;
}

std::string read_source_line(InputFile& file) {
  char line_end;
  return read_source_line(file, line_end);
}

namespace {

// The characters from `from` up to `to` without the blanks and TABs at
// either end.
std::string_view trimmed(const char* from, const char* to) {
  return trim_blanks_view({from, static_cast<std::size_t>(to - from)});
}

// The first `c` from `from` up to `to`, or `to`.
const char* find_in(const char* from, const char* to, char c) {
  // An empty line's view may hold no address at all, which memchr must not see.
  if (from == to) return to;
  const void* found = std::memchr(from, c, static_cast<std::size_t>(to - from));
  return found != nullptr ? static_cast<const char*>(found) : to;
}

}  // namespace

// Every pass of every sweep cuts every statement: the comment, the label and
// the operands found by the library's search for a character, the fields as
// views between places in the line.
StatementView split_statement(std::string_view line) {
  StatementView record;
  const char* const begin = line.data();
  const char* const line_end = begin + line.size();
  // The comment runs from the first ';'; a label ends at the first ':'
  // before it.
  const char* const end = find_in(begin, line_end, ';');
  if (end != line_end) record.comment = {end, static_cast<std::size_t>(line_end - end)};
  const char* from = begin;
  if (const char* colon = find_in(begin, end, ':'); colon != end) {
    record.label = trimmed(begin, colon);
    from = colon + 1;
  }

  // The instruction ends at the first blank or TAB, or with the text.
  while (from < end && is_blank_or_tab(*from)) ++from;
  const char* word_end = from;
  while (word_end < end && !is_blank_or_tab(*word_end)) ++word_end;
  record.instruction = {from, static_cast<std::size_t>(word_end - from)};

  const char* const comma = find_in(word_end, end, ',');
  if (comma != end) {
    record.operand1 = trimmed(word_end, comma);
    record.operand2 = trimmed(comma + 1, end);
  } else {
    record.operand1 = trimmed(word_end, end);
  }
  return record;
}

}  // namespace vorel2
