/*
 * Lays out the label and comment parts of a listing line straight into the writer. A comment's
 * padding is written at once when the width is known, or only noted in a held listing, whose
 * write_to() later applies the same comment_blanks.
 */
#include "listing/listing_columns.h"

#include <algorithm>

#include "listing/held_listing.h"

namespace vorel2 {

void write_label_part(TextWriter& out, std::string_view label, int label_width) {
  if (label.empty()) {
    out.write_blanks(static_cast<std::size_t>(label_width + 2));
    return;
  }
  int pad = label_width - static_cast<int>(label.size());
  out.write_blanks(static_cast<std::size_t>(std::max(0, pad)));
  out.write_text(label);
  out.write_text(": ");
}

std::size_t comment_blanks(int width, std::size_t text_size) {
  // With width 20, a text of 12 characters gets 9 blanks and one of 25 gets 1; the subtraction is
  // done in int because it can go negative.
  return static_cast<std::size_t>(std::max(1, width + 1 - static_cast<int>(text_size)));
}

void write_comment(TextWriter& out, std::string_view statement_text, CommentColumn column,
                   std::string_view comment) {
  if (comment.empty()) return;
  if (!statement_text.empty()) {
    if (column.held != nullptr) {
      column.held->note_comment(statement_text.size());
    } else {
      out.write_blanks(comment_blanks(column.width, statement_text.size()));
    }
  }
  out.write_text(comment);
}

}  // namespace vorel2
