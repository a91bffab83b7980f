// The column rules shared by the reformatted source and the assembler log.
#pragma once

#include <string>
#include <string_view>

namespace vorel2 {

/// Appends the label part, always label_width + 2 characters: the label
/// right-aligned and ": ", or blanks when there is none.
void append_label_part(std::string& line, std::string_view label, int label_width);

/// Appends the comment: straight after an empty statement text, otherwise in
/// the column one blank after the widest statement text.
void append_comment(std::string& line, std::string_view statement_text, int statement_width,
                    std::string_view comment);

}  // namespace vorel2
