// Text files and the console: lines written with their line ends through one
// buffer, and files read back by the line rules every pass relies on (CR or
// CR LF ends a line, NUL bytes are dropped, Ctrl-Z ends the file).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "os/fatal_error.h"
#include "os/os.h"

namespace vorel2 {

/// Byte 26, which ends any file that is read: the bytes behind it are never
/// seen.
inline constexpr char kCtrlZ = 26;

/// One text in pieces that view texts kept elsewhere: a line made of parts
/// is written piece by piece, with no string of its own to build.
class TextPieces {
 public:
  static constexpr std::size_t kMaxPieces = 8;
  /// Appends a piece; throws kIndexOutOfRange beyond kMaxPieces.
  void add(std::string_view piece) {
    if (piece.empty()) return;
    if (count_ == kMaxPieces) throw FatalError{FatalCode::kIndexOutOfRange};
    pieces_[count_++] = piece;
  }
  std::span<const std::string_view> pieces() const { return {pieces_.data(), count_}; }
  /// The whole text as one string.
  std::string joined() const;

 private:
  std::array<std::string_view, kMaxPieces> pieces_;
  std::size_t count_ = 0;
};

/// Buffered writer of lines. On the console a line ends in LF; in a file it
/// ends in CR LF. Nothing is flushed per line: the buffer goes out when full,
/// on flush() and on close().
class TextWriter {
 public:
  /// Standard output.
  static TextWriter console();
  /// Standard error, for diagnostics.
  static TextWriter standard_error();
  /// A console whose text goes nowhere.
  static TextWriter discard();
  /// An in-process console whose text is appended to *into; its lines end
  /// in `line_end`.
  static TextWriter capture(std::string* into, std::string_view line_end = "\n");
  /// Creates or replaces the file `name` (relative to the working directory).
  /// Throws FatalError with the code of the refusal.
  static TextWriter open_for_writing(const std::string& name);
  /// The output `name` written whole (os::create_whole_file): close() puts
  /// the new file in its place; a writer that goes without close(), as when
  /// a failure unwinds the run, removes it and leaves `name` as it was.
  static TextWriter open_whole(const std::string& name);
  /// Writes into a file that the caller opened and closes (with CR LF line
  /// ends); close() writes what is buffered and leaves the file open.
  static TextWriter into_file(os::FileHandle file);

  TextWriter(TextWriter&& other) noexcept;
  TextWriter& operator=(TextWriter&&) = delete;
  TextWriter(const TextWriter&) = delete;
  /// Writes what is buffered and closes a file (an output written whole is
  /// removed instead); errors are ignored here, since this runs while a
  /// fatal condition unwinds the run.
  ~TextWriter();

  void write_text(std::string_view text) {
    if (text.size() > capacity_ - used_) {
      spill(text);
      return;
    }
    if (!text.empty()) std::memcpy(buffer_.get() + used_, text.data(), text.size());
    used_ += text.size();
  }
  void write_line(std::string_view text) {
    write_text(text);
    write_text(line_end_);
  }
  void write_line(const TextPieces& text) {
    std::size_t size = line_end_.size();
    for (std::string_view piece : text.pieces()) size += piece.size();
    char* out = room(size);
    if (out == nullptr) {
      for (std::string_view piece : text.pieces()) write_text(piece);
      write_text(line_end_);
      return;
    }
    for (std::string_view piece : text.pieces()) {
      std::memcpy(out, piece.data(), piece.size());
      out += piece.size();
    }
    std::memcpy(out, line_end_.data(), line_end_.size());
  }
  /// `prefix`, `text` and the line end as one line, in one piece where the
  /// buffer has room: for the many lines that share a prefix.
  void write_prefixed_line(std::string_view prefix, std::string_view text) {
    const std::size_t size = prefix.size() + text.size() + line_end_.size();
    if (size > capacity_ - used_) {
      write_text(prefix);
      write_line(text);
      return;
    }
    char* out = buffer_.get() + used_;
    if (!prefix.empty()) std::memcpy(out, prefix.data(), prefix.size());
    out += prefix.size();
    if (!text.empty()) std::memcpy(out, text.data(), text.size());
    out += text.size();
    for (char c : line_end_) *out++ = c;
    used_ += size;
  }
  /// `size` bytes of room at the end of the buffer, for the caller to fill
  /// before the next write; nullptr when `size` exceeds the whole buffer
  /// (write_text takes such a text).
  char* room(std::size_t size) {
    if (size > capacity_ - used_) {
      make_room();
      if (size > capacity_ - used_) {
        flush();
        if (size > capacity_) return nullptr;
      }
    }
    char* at = buffer_.get() + used_;
    used_ += size;
    return at;
  }
  /// `count` blanks.
  void write_blanks(std::size_t count) {
    if (count > capacity_ - used_) {
      spill_blanks(count);
      return;
    }
    std::memset(buffer_.get() + used_, ' ', count);
    used_ += count;
  }
  /// LF on the console, CR LF in a file.
  std::string_view line_end() const { return line_end_; }
  /// How many bytes have been written so far.
  std::size_t position() const { return handed_ + used_; }
  /// A number item: sign position, digits, one trailing blank.
  void write_number(long value);
  void write_number_line(long value);

  /// Hands the buffer to the file or the terminal. Throws FatalError on
  /// failure; after one, nothing more is written, so that a console whose
  /// reader has gone gets no further try.
  void flush();
  /// Flushes and ends the use of the file; an output written whole takes the
  /// place of its target now. Throws FatalError on failure.
  void close();
  /// True for a console that is a terminal (only then is it cleared).
  bool is_terminal() const;
  /// Clears the screen of a terminal console; nothing else is ever cleared,
  /// so a console through a pipe or into a file gets no control bytes.
  void clear_terminal();

 private:
  /// The first buffer, and the one of a writer that has written as much as
  /// it holds: the files of a run on a program of a few thousand lines pass
  /// through the same few pages of a small buffer, and a large one is
  /// written in few calls, which costs the system less per byte.
  static constexpr std::size_t kBufferSize = 1 << 14;
  static constexpr std::size_t kLargeBuffer = 1 << 20;
  static constexpr std::size_t kPage = 4096;
  TextWriter(os::FileHandle file, bool owns_file, std::string* capture, std::string_view line_end);
  void spill(std::string_view text);
  void spill_blanks(std::size_t count);
  /// Writes out the whole pages of a full buffer and keeps the bytes after
  /// them at its front, in the large buffer once kLargeBuffer bytes are out.
  void make_room();
  void write_out(std::string_view bytes);

  os::FileHandle file_;
  bool owns_file_;
  std::string* capture_;
  std::string_view line_end_;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = kBufferSize;
  std::size_t used_ = 0;
  std::size_t written_ = 0;  // the bytes handed on by make_room
  std::size_t handed_ = 0;   // the bytes handed on at all
  bool failed_ = false;      // a write has failed: nothing more goes out
  /// The names of an output written whole; its file is file_.
  os::WholeFile whole_;
};

/// Buffered reader of a file opened for reading. Lines are handed out as
/// views into its buffer where a caller can use them so, which saves a copy
/// of every field of the pass files.
class InputFile {
 public:
  /// Opens `name` for reading. Throws FatalError: kFileNotFound for a missing
  /// file in an existing directory, kPathNotFound for a missing directory,
  /// kPathFileAccessError for a directory or a refusal, kBadFileName for a
  /// refused name, kTooManyFiles for too many open files.
  static InputFile open_for_reading(const std::string& name);
  /// A reader of `text` (copied) as if it were a file's content.
  static InputFile from_text(std::string_view text);

  InputFile(InputFile&& other) noexcept;
  InputFile& operator=(InputFile&&) = delete;
  InputFile(const InputFile&) = delete;
  ~InputFile();

  /// The most lines that one read_lines hands out.
  static constexpr std::size_t kMaxLines = 16;
  /// The size of one read: the many small files of a run touch few pages.
  /// The buffer grows beyond this for a record that does not fit, and to
  /// kLargeBuffer once a megabyte of the file is read: a large file is read
  /// in fewer calls, which costs the system less per byte.
  static constexpr std::size_t kBufferSize = 1 << 14;
  static constexpr std::size_t kLargeBuffer = 1 << 18;

  /// From now on a Ctrl-Z is a byte like any other for at_end, read_char
  /// and read_through_line_end: for the files that a Ctrl-Z does not end.
  void keep_ctrl_z() { ctrl_z_ends_ = false; }

  /// True when no byte is left, or when the next byte is a Ctrl-Z that ends
  /// the text.
  bool at_end() {
    if (pos_ == end_ && !read_more()) return true;
    return ctrl_z_ends_ && buffer_[pos_] == kCtrlZ;
  }
  /// The next byte. Throws kInputPastEndOfFile when at_end().
  char read_char() {
    if (at_end()) throw FatalError{FatalCode::kInputPastEndOfFile};
    return buffer_[pos_++];
  }
  /// The characters up to the next CR (a LF right after it is consumed too);
  /// NUL bytes are dropped; a lone LF stays in the text. Throws
  /// kInputPastEndOfFile when nothing at all is left.
  std::string read_line();
  /// The same into `line`, reusing its storage.
  void read_line(std::string& line);
  /// The same without the first `skip` characters of the line (all of them
  /// when it is shorter).
  void read_line(std::string& line, std::size_t skip);
  /// The next line by the rules of read_line, without its first `skip`
  /// characters, as a view into the buffer that stays valid until the next
  /// read from this file.
  std::string_view read_line_view(std::size_t skip) {
    std::string_view line;
    if (!take_clean_line(pos_, clean_limit(), skip, line)) {
      read_lines_across_fills(std::span(&line, 1), skip);
    }
    return line;
  }
  /// The next lines.size() lines (at most kMaxLines), by the rules of
  /// read_line and without their first `skip` characters, as views into the
  /// buffer: they stay valid until the next read from this file. Throws
  /// kInputPastEndOfFile when nothing at all is left for one of them.
  void read_lines(std::span<std::string_view> lines, std::size_t skip);
  /// The bytes up to the first CR or LF, which is consumed and given in
  /// `line_end`; or up to the end or a Ctrl-Z that ends the text, with
  /// `line_end` 0. NUL bytes
  /// are kept. Throws kInputPastEndOfFile when at_end().
  void read_through_line_end(std::string& line, char& line_end);
  /// The same, but stopping after `limit` bytes of the line (with
  /// `line_end` 0), so that a file without line ends takes bounded memory.
  void read_through_line_end(std::string& line, char& line_end, std::size_t limit);
  /// True when the next byte is a Ctrl-Z (at_end() is true then too), for
  /// the readers of files in which it is no end.
  bool at_ctrl_z() { return (pos_ < end_ || read_more()) && buffer_[pos_] == kCtrlZ; }
  /// Consumes the next byte when it is `c`.
  bool skip_if_next(char c) {
    if (at_end() || buffer_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  /// Passes over the whole lines in the buffered bytes that hold nothing but
  /// blanks, TABs and a comment (or nothing), each with its line end (CR LF,
  /// CR or LF); stops before any other line, before a line whose end is not
  /// buffered yet and before a Ctrl-Z. Returns how many line ends it passed;
  /// sets `text` when one of the lines held a character.
  int pass_over_comment_lines(bool& text);
  /// The same over the lines before the first NUL or Ctrl-Z, for a caller
  /// that writes such lines out: of each line that holds more than its line
  /// end, `comments` gets the part from its ';' (empty for blanks alone), as
  /// a view valid until the next read from this file. Stops after `max` of
  /// them; `taken` tells how many.
  int take_comment_lines(bool& text, std::string_view* comments, std::size_t max,
                         std::size_t& taken);
  /// The same as a view into the buffer, valid until the next read from this
  /// file; a line that reaches beyond the buffered bytes is copied into
  /// `spill` and viewed there.
  void read_view_through_line_end(std::string_view& line, char& line_end, std::string& spill);
  /// Where the next byte comes from, counted from the start of the file.
  std::uint64_t offset() const { return base_ + pos_; }
  /// Reads on from `offset`, a place that offset() gave; false, reading on
  /// from where it was, for a file that cannot be read from another place.
  bool seek(std::uint64_t offset);
  void close();

 private:
  explicit InputFile(os::FileHandle file);
  /// Where the lines that need no care end: at the first NUL or Ctrl-Z, and
  /// one byte before the end of the data, so that the byte after a CR is
  /// known.
  std::size_t clean_limit() const { return std::min(clean_end_, end_ - 1); }
  /// pass_over_comment_lines and take_comment_lines: the lines before `limit`.
  int over_comment_lines(std::size_t limit, bool& text, std::string_view* comments, std::size_t max,
                         std::size_t& taken);
  /// The common case, inline: the line at `pos` ends in a CR before `limit`.
  /// Then it is the view `line`, and `pos` moves past the CR and a LF after
  /// it; otherwise nothing changes and the result is false.
  bool take_clean_line(std::size_t& pos, std::size_t limit, std::size_t skip,
                       std::string_view& line) const {
    if (pos >= limit) return false;
    const char* data = buffer_.get();
    const void* cr = std::memchr(data + pos, '\r', limit - pos);
    if (cr == nullptr) return false;
    std::size_t size = static_cast<std::size_t>(static_cast<const char*>(cr) - data) - pos;
    std::size_t from = std::min(skip, size);
    line = std::string_view(data + pos + from, size - from);
    pos += size + 1;
    if (data[pos] == '\n') ++pos;
    return true;
  }
  /// Takes lines as take_clean_line does, into `lines` from the first on,
  /// sixteen bytes at a time while those lie before `limit`; returns how
  /// many it took.
  std::size_t sweep_clean_lines(std::size_t& pos, std::size_t limit, std::size_t skip,
                                std::span<std::string_view> lines) const;
  /// Moves the unread bytes to the front of the buffer, growing it when they
  /// fill half of it, and reads more behind them. False at the end of the file.
  bool read_more();
  /// A buffer of `capacity` bytes, with the buffered bytes.
  void grow(std::size_t capacity);
  /// read_lines for lines that reach beyond the buffered bytes or hold a NUL
  /// or a Ctrl-Z.
  void read_lines_across_fills(std::span<std::string_view> lines, std::size_t skip);
  /// Finds the offsets of the CRs that end the next `count` lines, reading
  /// more until they and the byte after the last one are in the buffer, or
  /// the file ends. Returns how many it found.
  std::size_t find_line_ends(std::size_t count, std::size_t* ends);
  /// The line from pos_ to `stop` (a CR or the end of the data), which holds
  /// a NUL or a Ctrl-Z; moves pos_ past it.
  std::string_view take_unclean_line(std::size_t stop);
  /// Sets clean_end_ to the first NUL or Ctrl-Z at or after `from`.
  void find_unclean_byte(std::size_t from);

  os::FileHandle file_;
  std::unique_ptr<char[]> buffer_;  // not zeroed: read() fills it
  std::size_t capacity_ = 0;
  std::uint64_t base_ = 0;  // the offset in the file of buffer_[0]
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  /// No NUL and no Ctrl-Z lies in [pos_, clean_end_) while clean_end_ >=
  /// pos_: a line inside that range is taken as it stands. Searched once
  /// per buffer, not once per line.
  std::size_t clean_end_ = 0;
  bool ended_ = false;  // the system has reported the end of the file
  bool ctrl_z_ends_ = true;
};

}  // namespace vorel2
