// A listing written before the column of its comments is known.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_file.h"

namespace vorel2 {

/// The lines of a listing (the reformatted source or the log) written while
/// its statements are still being measured: the comment column stands one
/// blank after the widest statement text, which only the last statement
/// settles. The lines are held in memory without the blanks before their
/// comments, and where those blanks go is noted; write_to() puts them in.
/// The text stays in one place (the writer appends to it), so a held listing
/// is neither copied nor moved.
class HeldListing {
 public:
  /// The most bytes a run holds in a listing; a larger one is written the
  /// other way, so that memory stays bounded.
  static constexpr std::size_t kMostBytes = std::size_t{8} << 20;

  /// `line_end` outlives the listing, as for any TextWriter; room is made
  /// for `expected_size` bytes (at most kMostBytes).
  HeldListing(std::string_view line_end, std::size_t expected_size);
  HeldListing(const HeldListing&) = delete;
  HeldListing& operator=(const HeldListing&) = delete;

  TextWriter& writer() { return writer_; }
  /// The blanks before a comment go at the writer's place, after a
  /// statement text of `text_size` characters.
  void note_comment(std::size_t text_size) { marks_.push_back({writer_.position(), text_size}); }
  /// The bytes held, the blanks still to come left out.
  std::size_t size() const { return writer_.position(); }
  /// The lines into `out`, each comment in the column one blank after a
  /// statement text `width` characters wide (and at least one blank after
  /// its own). The listing is spent.
  void write_to(TextWriter& out, int width);

 private:
  struct Mark {
    std::size_t at;
    std::size_t text_size;
  };
  std::string text_;
  TextWriter writer_;
  std::vector<Mark> marks_;
};

}  // namespace vorel2
