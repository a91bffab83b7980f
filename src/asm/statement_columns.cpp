#include "asm/statement_columns.h"

namespace vorel2 {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The part of line[from, to) without the blanks and TABs around it.
WordPlace trimmed(std::string_view line, std::size_t from, std::size_t to) {
  while (from < to && is_blank(line[from])) ++from;
  while (to > from && is_blank(line[to - 1])) --to;
  if (from == to) return {};
  return {static_cast<int>(from) + 1, static_cast<int>(to - from)};
}

}  // namespace

StatementColumns statement_columns(std::string_view line) {
  StatementColumns columns;
  // The comment is cut first, so a ':' inside it is never the label's.
  std::size_t end = line.find(';');
  if (end == std::string_view::npos) end = line.size();
  std::size_t colon = line.substr(0, end).find(':');
  std::size_t start = 0;
  if (colon != std::string_view::npos) {
    columns.label = trimmed(line, 0, colon);
    start = colon + 1;
  }

  std::size_t i = start;
  while (i < end && is_blank(line[i])) ++i;
  std::size_t j = i;
  while (j < end && !is_blank(line[j])) ++j;
  if (j > i) columns.instruction = {static_cast<int>(i) + 1, static_cast<int>(j - i)};

  // The operands follow the blank or TAB that ends the instruction.
  std::size_t operands = j < end ? j + 1 : end;
  std::size_t comma = line.substr(0, end).find(',', operands);
  if (comma == std::string_view::npos) {
    columns.operand1 = trimmed(line, operands, end);
  } else {
    columns.operand1 = trimmed(line, operands, comma);
    columns.operand2 = trimmed(line, comma + 1, end);
  }
  return columns;
}

}  // namespace vorel2
