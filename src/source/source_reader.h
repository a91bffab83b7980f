// Reading lines of a source or template file, and cutting a source line into
// the fields of a statement.
#pragma once

#include <string>

#include "base/text_file.h"
#include "model/statement_record.h"

namespace vorel2 {

/// The characters up to the next CR or LF (whichever comes first), without
/// it. The first character is read without testing for the end, so a file
/// with nothing left is the fatal condition input past end of file.
std::string read_source_line(InputFile& file);
/// The same, telling in `line_end` which character ended the line (CR, LF,
/// or 0 when the file ended first), so that a reader can count lines.
std::string read_source_line(InputFile& file, char& line_end);

/// label, instruction, operand1, operand2 and comment of one source line, as
/// views into it; nothing is judged and no letter case is changed.
StatementView split_statement(std::string_view line);

}  // namespace vorel2
