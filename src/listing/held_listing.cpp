#include "listing/held_listing.h"

#include <algorithm>
#include <cstring>

#include "listing/listing_columns.h"

namespace vorel2 {

HeldListing::HeldListing(std::string_view line_end, std::size_t expected_size)
    : writer_(TextWriter::capture(&text_, line_end)) {
  // Room for all of it at once: the text is never copied as it grows, and
  // the pages it does not fill are never touched.
  text_.reserve(std::min(expected_size, kMostBytes));
}

void HeldListing::write_to(TextWriter& out, int width) {
  writer_.flush();
  auto blanks = [width](const Mark& mark) { return comment_blanks(width, mark.text_size); };
  // The blanks go in from the back, each piece of text moved once, and the
  // whole listing is handed on in one piece.
  std::size_t added = 0;
  for (const Mark& mark : marks_) added += blanks(mark);
  std::size_t end = text_.size();
  text_.resize(end + added);
  char* data = text_.data();
  std::size_t to = end + added;
  for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) {
    const std::size_t piece = end - mark->at;
    to -= piece;
    std::memmove(data + to, data + mark->at, piece);
    const std::size_t n = blanks(*mark);
    to -= n;
    std::memset(data + to, ' ', n);
    end = mark->at;
  }
  out.write_text(text_);
}

}  // namespace vorel2
