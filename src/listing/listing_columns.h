// The column rules shared by the reformatted source and the assembler log.
// The parts go straight into the listing's buffer, with no line of their own.
#pragma once

#include <string_view>

#include <cstddef>

#include "base/text_file.h"

namespace vorel2 {

class HeldListing;

/// Writes the label part, always label_width + 2 characters: the label
/// right-aligned and ": ", or blanks when there is none.
void write_label_part(TextWriter& out, std::string_view label, int label_width);

/// The column of a listing's comments: one blank after the widest
/// statement text, `width` characters. In a listing held until that width is
/// known, `held`, the place of each comment is noted instead.
struct CommentColumn {
  int width = 0;
  HeldListing* held = nullptr;
};

/// The blanks between a statement text of `text_size` characters and its
/// comment: up to the column one blank after a text `width` characters wide,
/// and at least one.
std::size_t comment_blanks(int width, std::size_t text_size);

/// Writes the comment: straight after an empty statement text, otherwise in
/// the comment column (and at least one blank after the statement text).
void write_comment(TextWriter& out, std::string_view statement_text, CommentColumn column,
                   std::string_view comment);

}  // namespace vorel2
