/*
 * Translates editor positions, counted in UTF-8 bytes or UTF-16 units, to byte offsets in a
 * document and back to columns, and applies edits given as such positions. The walks over
 * characters go through step_at, so that counting units and finding bytes agree on what one
 * character is. Line lookups rest on line_starts_, which index_lines must rebuild after each
 * change of text_ before another position is resolved.
 */
#include "lsp/text_document.h"

#include <algorithm>

namespace vorel2::lsp {
namespace {

// The length of the valid UTF-8 sequence at the start of `text`, or 0 when
// it begins with no valid one.
std::size_t sequence_length(std::string_view text) {
  // Needs a non-empty text, since the first byte is read unchecked; the loops below stop before
  // that.
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char first = byte(0);
  if (first < 0x80) return 1;
  std::size_t length = 0;
  // These bounds hold for the second byte only: E0 starts at A0 to refuse overlong forms, ED stops
  // at 9F to refuse surrogates, and F0 and F4 keep the value within U+10000 to U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    if (first == 0xE0) low = 0xA0;
    if (first == 0xED) high = 0x9F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    if (first == 0xF0) low = 0x90;
    if (first == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

// Bytes and code units of the character at the start of `text`.
struct Step {
  std::size_t bytes;
  std::size_t units;
};

Step step_at(std::string_view text, PositionEncoding encoding) {
  std::size_t length = sequence_length(text);
  // Advancing one byte even here keeps the loops from standing still.
  if (length == 0) return {1, 1};
  if (encoding == PositionEncoding::kUtf8) return {length, length};
  return {length, length == 4 ? 2u : 1u};
}

}  // namespace

std::size_t units_in(std::string_view text, PositionEncoding encoding) {
  if (encoding == PositionEncoding::kUtf8) return text.size();
  std::size_t units = 0;
  while (!text.empty()) {
    Step step = step_at(text, encoding);
    units += step.units;
    text.remove_prefix(step.bytes);
  }
  return units;
}

std::size_t bytes_for_units(std::string_view text, std::size_t units, PositionEncoding encoding) {
  if (encoding == PositionEncoding::kUtf8) {
    // A position inside a sequence moves back to its start.
    std::size_t bytes = 0;
    while (bytes < text.size()) {
      Step step = step_at(text.substr(bytes), encoding);
      if (bytes + step.bytes > units) break;
      bytes += step.bytes;
    }
    return bytes;
  }
  std::size_t bytes = 0, counted = 0;
  while (bytes < text.size()) {
    Step step = step_at(text.substr(bytes), encoding);
    // With units 2 and an "a" before a four-byte character, the second step would make 1 + 2 = 3,
    // so the result is 1 byte.
    if (counted + step.units > units) break;
    counted += step.units;
    bytes += step.bytes;
  }
  return bytes;
}

TextDocument::TextDocument(std::string text, int version)
    : text_(std::move(text)), version_(version) {
  index_lines();
}

void TextDocument::index_lines() {
  line_starts_.clear();
  line_starts_.push_back(0);
  for (std::size_t i = 0; i < text_.size(); ++i) {
    char c = text_[i];
    // c still holds the CR after i moves to the LF, so the pair adds one start: a, CR, LF, b gives
    // 0 and 3.
    if (c == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') ++i;
    if (c == '\r' || c == '\n') line_starts_.push_back(i + 1);
  }
}

std::string_view TextDocument::line(std::size_t line) const {
  if (line >= line_starts_.size()) return {};
  std::size_t start = line_starts_[line];
  std::size_t end = line + 1 < line_starts_.size() ? line_starts_[line + 1] : text_.size();
  std::string_view text(text_.data() + start, end - start);
  // The LF goes first, since in CR LF the CR is last only once the LF is gone.
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  return text;
}

std::size_t TextDocument::byte_column_of(Position position, PositionEncoding encoding) const {
  if (position.line < 0 || position.character < 0) return 0;
  return bytes_for_units(line(static_cast<std::size_t>(position.line)),
                         static_cast<std::size_t>(position.character), encoding);
}

std::size_t TextDocument::offset_of(Position position, PositionEncoding encoding) const {
  if (position.line < 0) return 0;
  auto line_number = static_cast<std::size_t>(position.line);
  if (line_number >= line_starts_.size()) return text_.size();
  return line_starts_[line_number] + byte_column_of(position, encoding);
}

int TextDocument::character_of(std::size_t line_number, std::size_t byte_column,
                               PositionEncoding encoding) const {
  std::string_view text = line(line_number);
  return static_cast<int>(units_in(text.substr(0, std::min(byte_column, text.size())), encoding));
}

void TextDocument::replace_all(std::string text) {
  text_ = std::move(text);
  index_lines();
}

void TextDocument::replace(Range range, std::string_view text, PositionEncoding encoding) {
  std::size_t start = offset_of(range.start, encoding);
  // Both offsets are taken against the old text and its line starts; an end before the start
  // becomes an insertion at start.
  std::size_t end = std::max(start, offset_of(range.end, encoding));
  text_.replace(start, end - start, text);
  // The lines before the edit keep their starts.
  index_lines();
}

}  // namespace vorel2::lsp
