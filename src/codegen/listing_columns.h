// The column rules shared by the reformatted source and the assembler log.
#pragma once

#include <string>

namespace vorel2 {

/// Appends the label part, always label_width + 2 characters: the label
/// right-aligned and ": ", or blanks when there is none.
void append_label_part(std::string& line, const std::string& label, int label_width);

/// Appends the comment: straight after an empty statement text, otherwise in
/// the column one blank after the widest statement text.
void append_comment(std::string& line, const std::string& statement_text, int statement_width,
                    const std::string& comment);

}  // namespace vorel2
