#include "source/source_reader.h"

#include <algorithm>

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

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The characters `from` to `to` of `line` without the blanks and TABs at
// either end.
std::string_view trimmed(std::string_view line, std::size_t from, std::size_t to) {
  while (from < to && is_blank(line[from])) ++from;
  while (to > from && is_blank(line[to - 1])) --to;
  return line.substr(from, to - from);
}

}  // namespace

// Every pass of every sweep cuts every statement: the comment and the label
// found by the library's search for a character, the other fields as places
// in the line.
StatementView split_statement(std::string_view line) {
  StatementView record;
  // The comment runs from the first ';'; a label ends at the first ':'
  // before it.
  const std::size_t end = std::min(line.find(';'), line.size());
  const std::size_t colon = line.substr(0, end).find(':');
  if (end < line.size()) record.comment = line.substr(end);
  std::size_t from = 0;
  if (colon != std::string_view::npos) {
    record.label = trimmed(line, 0, colon);
    from = colon + 1;
  }

  // The instruction ends at the first blank or TAB, or with the text.
  while (from < end && is_blank(line[from])) ++from;
  std::size_t word_end = from;
  while (word_end < end && !is_blank(line[word_end])) ++word_end;
  record.instruction = line.substr(from, word_end - from);

  std::string_view operands = trimmed(line, word_end, end);
  std::size_t comma = operands.find(',');
  if (comma != std::string_view::npos) {
    record.operand1 = trimmed(operands, 0, comma);
    record.operand2 = trimmed(operands, comma + 1, operands.size());
  } else {
    record.operand1 = operands;
  }
  return record;
}

}  // namespace vorel2
