// An open document as the client last sent it: its text, its version and
// where its lines begin. Lines end as the assembler ends them (LF, CR LF or
// a lone CR), which is also how the protocol counts them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vorel2::lsp {

/// How the characters of a position are counted: in bytes of UTF-8, or in
/// UTF-16 code units, the protocol's default.
enum class PositionEncoding { kUtf8, kUtf16 };

struct Position {
  int line = 0;
  int character = 0;
  bool operator==(const Position&) const = default;
};

struct Range {
  Position start, end;
  bool operator==(const Range&) const = default;
};

class TextDocument {
 public:
  TextDocument() = default;
  TextDocument(std::string text, int version);

  const std::string& text() const { return text_; }
  int version() const { return version_; }
  void set_version(int version) { version_ = version; }

  std::size_t line_count() const { return line_starts_.size(); }
  /// Line `line` without its line end; empty past the last line.
  std::string_view line(std::size_t line) const;

  /// The byte offset of a position. A line past the end gives the end of the
  /// text, a character past the end of its line the end of the line, and a
  /// character inside a multi-unit sequence the start of that sequence.
  std::size_t offset_of(Position position, PositionEncoding encoding) const;
  /// The column (in the encoding) of byte column `byte_column` (from 0) of `line`.
  int character_of(std::size_t line, std::size_t byte_column, PositionEncoding encoding) const;
  /// The byte column of a position within its line.
  std::size_t byte_column_of(Position position, PositionEncoding encoding) const;

  /// Replaces the whole text.
  void replace_all(std::string text);
  /// Replaces the text of `range` by `text`.
  void replace(Range range, std::string_view text, PositionEncoding encoding);

 private:
  void index_lines();

  std::string text_;
  int version_ = 0;
  std::vector<std::size_t> line_starts_;
};

/// The number of code units of `text` in the encoding. Invalid UTF-8 counts a
/// unit for each byte that begins no valid sequence, as a decoder that puts
/// U+FFFD in its place does.
std::size_t units_in(std::string_view text, PositionEncoding encoding);
/// The byte length of the longest prefix of `text` that holds at most
/// `units` code units, not cutting a sequence.
std::size_t bytes_for_units(std::string_view text, std::size_t units, PositionEncoding encoding);

}  // namespace vorel2::lsp
