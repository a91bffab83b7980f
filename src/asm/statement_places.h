// The side file of a vorel2-asm run that holds, for every record of pass 1
// in order, the physical line of its statement and the columns of its parts:
// one text line "LINE LABEL WIDTH INSTRUCTION WIDTH OPERAND1 WIDTH OPERAND2 WIDTH".
#pragma once

#include <optional>

#include "asm/statement_columns.h"
#include "base/text_file.h"

namespace vorel2 {

struct StatementPlace {
  int line = 0;
  StatementColumns columns;
};

void write_place(TextWriter& file, const StatementPlace& place);
/// The next place, or nothing at the end of the file.
std::optional<StatementPlace> read_place(InputFile& file);

}  // namespace vorel2
