#include "asm/statement_places.h"

#include <sstream>

namespace vorel2 {

void write_place(TextWriter& file, const StatementPlace& place) {
  std::string text = std::to_string(place.line);
  const StatementColumns& c = place.columns;
  for (WordPlace w : {c.label, c.instruction, c.operand1, c.operand2}) {
    text += ' ' + std::to_string(w.column) + ' ' + std::to_string(w.width);
  }
  file.write_line(text);
}

std::optional<StatementPlace> read_place(InputFile& file) {
  if (file.at_end()) return std::nullopt;
  std::istringstream fields(file.read_line());
  StatementPlace place;
  fields >> place.line;
  StatementColumns& c = place.columns;
  for (WordPlace* w : {&c.label, &c.instruction, &c.operand1, &c.operand2}) {
    fields >> w->column >> w->width;
  }
  return place;
}

}  // namespace vorel2
