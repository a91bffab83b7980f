/*
 * Stores a statement's place as one text line of nine numbers and reads it back. Writer and reader
 * walk the four parts in the same order, which is all that ties a number to its meaning, so the
 * two loops must change together.
 */
#include "asm/statement_places.h"

#include <charconv>
#include <string>

namespace vorel2 {
namespace {

// The next number of `text` from `at` on, skipping the blank before it.
int take_number(std::string_view text, std::size_t& at) {
  while (at < text.size() && text[at] == ' ') ++at;
  int value = 0;
  auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  // Without a number here `at` stays put and the result is 0, so a line cut short reads as zeros
  // from there on.
  at = static_cast<std::size_t>(end - text.data());
  return error == std::errc() ? value : 0;
}

void append_number(std::string& text, int value) {
  char digits[16];
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, error == std::errc() ? end : digits);
}

}  // namespace

void write_place(TextWriter& file, const StatementPlace& place) {
  std::string text;
  append_number(text, place.line);
  const StatementColumns& c = place.columns;
  // A missing part is still written, as "0 0", so that the numbers after it keep their position.
  for (WordPlace w : {c.label, c.instruction, c.operand1, c.operand2}) {
    text += ' ';
    append_number(text, w.column);
    text += ' ';
    append_number(text, w.width);
  }
  file.write_line(text);
}

std::optional<StatementPlace> read_place(InputFile& file) {
  if (file.at_end()) return std::nullopt;
  std::string text = file.read_line();
  std::size_t at = 0;
  StatementPlace place;
  place.line = take_number(text, at);
  StatementColumns& c = place.columns;
  for (WordPlace* w : {&c.label, &c.instruction, &c.operand1, &c.operand2}) {
    w->column = take_number(text, at);
    w->width = take_number(text, at);
  }
  return place;
}

}  // namespace vorel2
