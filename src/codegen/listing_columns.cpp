/*
 * Pads the label and comment of a listing line into columns, appending to the caller's line.
 */
#include "codegen/listing_columns.h"

#include <algorithm>

namespace vorel2 {

void append_label_part(std::string& line, std::string_view label, int label_width) {
  if (label.empty()) {
    line.append(static_cast<std::size_t>(label_width + 2), ' ');
    return;
  }
  int pad = label_width - static_cast<int>(label.size());
  // A label wider than label_width gets no blanks; a negative count would convert to a huge size.
  line.append(static_cast<std::size_t>(std::max(0, pad)), ' ');
  line.append(label);
  line.append(": ");
}

void append_comment(std::string& line, std::string_view statement_text, int statement_width,
                    std::string_view comment) {
  if (comment.empty()) return;
  if (!statement_text.empty()) {
    // Width 20 and a 15-character text give 6 blanks.
    int pad = statement_width + 1 - static_cast<int>(statement_text.size());
    line.append(static_cast<std::size_t>(std::max(1, pad)), ' ');
  }
  line.append(comment);
}

}  // namespace vorel2
