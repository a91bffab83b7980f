// The platform layer: the console, files in the working directory and the
// operating system's error conditions. This is the one place that knows the
// operating system; everything else sees texts, lines and fatal codes.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace vorel2 {

/// A fatal condition of the environment. Thrown wherever it arises and caught
/// once, by the run's fatal error handler, which reports it by its code.
struct FatalError {
  int code;
  /// Lines of a report that the raiser has composed itself (for conditions
  /// the handler has no fixed text for); empty for the listed codes.
  std::string report = {};
};

/// Buffered writer of lines. On the console a line ends in LF; in a file it
/// ends in CR LF. Nothing is flushed per line: the buffer goes out when full,
/// on flush() and on close().
class TextWriter {
 public:
  /// Standard output.
  static TextWriter console();
  /// Standard error, for tools that keep reports apart from their output.
  static TextWriter error_console();
  /// An in-process console whose text is appended to *into.
  static TextWriter capture(std::string* into);
  /// Creates or replaces the file `name` (relative to the working directory).
  /// Throws FatalError with the code of the refusal.
  static TextWriter open_for_writing(const std::string& name);

  TextWriter(TextWriter&& other) noexcept;
  TextWriter& operator=(TextWriter&&) = delete;
  TextWriter(const TextWriter&) = delete;
  /// Writes what is buffered and closes a file; errors are ignored here,
  /// since this runs while a fatal condition unwinds the run.
  ~TextWriter();

  void write_text(std::string_view text) {
    if (text.size() > kBufferSize - used_) {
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
  /// A number item: sign position, digits, one trailing blank.
  void write_number(long value);
  void write_number_line(long value);

  /// Hands the buffer to the file or the terminal. Throws FatalError on failure.
  void flush();
  /// Flushes and ends the use of the file. Throws FatalError on failure.
  void close();
  /// True for a console that is a terminal (only then is it cleared).
  bool is_terminal() const;

 private:
  static constexpr std::size_t kBufferSize = 1 << 16;
  TextWriter(int fd, std::string* capture, std::string_view line_end);
  void spill(std::string_view text);
  void write_out(std::string_view bytes);

  int fd_;
  std::string* capture_;
  std::string_view line_end_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
};

/// Buffered reader of a file opened for reading.
class InputFile {
 public:
  /// Opens `name` for reading. Throws FatalError: 53 for a missing file in an
  /// existing directory, 76 for a missing directory, 75 for a directory or a
  /// refusal, 64 for a refused name, 67 for too many open files.
  static InputFile open_for_reading(const std::string& name);

  InputFile(InputFile&& other) noexcept;
  InputFile& operator=(InputFile&&) = delete;
  InputFile(const InputFile&) = delete;
  ~InputFile();

  /// True when no byte is left, or when the next byte is Ctrl-Z (26).
  bool at_end() {
    if (pos_ == end_ && !fill()) return true;
    return buffer_[pos_] == kCtrlZ;
  }
  /// The next byte. Throws FatalError 62 when at_end().
  char read_char() {
    if (at_end()) throw FatalError{62};
    return buffer_[pos_++];
  }
  /// The characters up to the next CR (a LF right after it is consumed too);
  /// NUL bytes are dropped; a lone LF stays in the text. Throws 62 when
  /// nothing at all is left.
  std::string read_line();
  /// The same into `line`, reusing its storage.
  void read_line(std::string& line);
  /// The same without the first `skip` characters of the line (all of them
  /// when it is shorter).
  void read_line(std::string& line, std::size_t skip);
  /// The bytes up to the first CR or LF, which is consumed and given in
  /// `line_end`; or up to the end or a Ctrl-Z, with `line_end` 0. NUL bytes
  /// are kept. Throws 62 when at_end().
  void read_through_line_end(std::string& line, char& line_end);
  void close();

 private:
  static constexpr char kCtrlZ = 26;
  static constexpr std::size_t kBufferSize = 1 << 16;
  explicit InputFile(int fd);
  bool fill();
  /// read_line for a line that runs across a fill or holds NUL or Ctrl-Z.
  void read_line_piecewise(std::string& line);

  int fd_;
  std::string buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
};

/// Removes the file `name`. Returns false when there is no such file; any
/// other refusal throws FatalError with its code.
bool delete_file(const std::string& name);

/// True when both names exist and refer to the same file (the same inode, as
/// on a case-insensitive file system or through a hard link).
bool same_file(const std::string& a, const std::string& b);

/// The arguments after the program name, joined with one blank each, with
/// leading blanks removed.
std::string command_tail(int argc, char** argv);

/// Process-wide preparation for a command-line run: a file size limit must
/// give an error from write(), not a silent kill by SIGXFSZ.
void prepare_process();

}  // namespace vorel2
