/*
 * Turns one diagnostic at a time into text in one of two formats. The gcc form measures its pieces
 * first, asks the writer for that much room and fills it in place, adding the source line and a
 * caret line when the diagnostic has a line. The GitHub form builds a single workflow command in
 * text_, with everything escaped into one line. Both constructors end in prepare, which makes the
 * location prefix and the option texts that the gcc form copies. The free functions for headlines,
 * carets and escapes hold no state.
 */
#include "asm/diagnostic_printer.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

#include "base/text.h"

namespace vorel2 {

DiagnosticPrinter::DiagnosticPrinter(DiagnosticsFormat format, std::string file,
                                     SourceLineFetcher fetch_line, TextWriter& out)
    : format_(format), file_(std::move(file)), fetch_line_(std::move(fetch_line)), out_(out) {
  prepare();
}

DiagnosticPrinter::DiagnosticPrinter(DiagnosticsFormat format, std::string file,
                                     SourceLineLookup& lines, TextWriter& out)
    : format_(format), file_(std::move(file)), lines_(&lines), out_(out) {
  prepare();
}

void DiagnosticPrinter::prepare() {
  file_colon_.assign(file_).push_back(':');
  // as_error serves as the first index, false as 0 and true as 1, and the value of the warning as
  // the second, so the values in kAllWarnings must stay below its size. The texts are appended, so
  // a second run would double them.
  for (bool as_error : {false, true}) {
    for (Warning warning : kAllWarnings)
      append_option(options_[as_error][static_cast<std::size_t>(warning)], warning, as_error);
  }
}

void DiagnosticPrinter::print(const Diagnostic& diagnostic) {
  if (format_ == DiagnosticsFormat::github) {
    print_github(diagnostic);
  } else {
    print_gcc(diagnostic);
  }
}

namespace {

// A warning, or a warning made an error, names its option.
bool shows_option(const Diagnostic& diagnostic) {
  return diagnostic.warning_as_error || diagnostic.severity == Severity::warning;
}

void append_number(std::string& out, int value) {
  char digits[16];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// The "LINE:COLUMN:" of a diagnostic with a line, in `digits`; nothing for
// one without. An int takes at most 11 characters, so each number and its
// colon fit.
std::string_view line_and_column(const Diagnostic& diagnostic, std::array<char, 24>& digits) {
  if (diagnostic.line <= 0) return {};
  char* const start = digits.data();
  char* end = std::to_chars(start, start + 11, diagnostic.line).ptr;
  *end++ = ':';
  end = std::to_chars(end, end + 11, diagnostic.column > 0 ? diagnostic.column : 1).ptr;
  *end++ = ':';
  return {start, static_cast<std::size_t>(end - start)};
}

}  // namespace

void DiagnosticPrinter::add_line(std::string_view text) {
  text_.append(text).append(out_.line_end());
}

std::optional<std::string_view> DiagnosticPrinter::source_line(int line) {
  if (lines_ != nullptr) return lines_->line(line);
  // An empty std::function throws when called, hence the test.
  if (fetch_line_) return fetch_line_(line);
  return std::nullopt;
}

namespace {

constexpr std::string_view kNote = " note: ";

// The pieces are short: copy_short moves them with no call (and never
// reads an empty piece, which may have no data at all).
char* put(char* out, std::string_view text) { return copy_short(out, text); }

}  // namespace

// Its size is counted first, so that the whole diagnostic is written in
// place in the writer's buffer, in one piece; through text_ only when it is
// larger than that buffer.
void DiagnosticPrinter::print_gcc(const Diagnostic& diagnostic) {
  std::array<char, 24> digits;
  const std::string_view numbers = line_and_column(diagnostic, digits);
  const std::size_t location = file_colon_.size() + numbers.size();
  std::optional<std::string_view> line;
  if (diagnostic.line > 0) line = source_line(diagnostic.line);
  const std::string_view line_end = out_.line_end();
  const std::string_view severity =
      diagnostic.severity == Severity::error ? " error: " : " warning: ";
  const std::string_view option =
      shows_option(diagnostic)
          ? options_[diagnostic.warning_as_error][static_cast<std::size_t>(diagnostic.warning)]
          : std::string_view();
  // This sum and the put calls below must list the same pieces: one missing here would be written
  // past the room asked for, and one missing there would leave bytes unset. With a file_colon_ of
  // 6 characters and the numbers "12:5:", each note repeats a location of 11.
  std::size_t size =
      location + severity.size() + diagnostic.text.size() + option.size() + line_end.size();
  for (const std::string& note : diagnostic.notes)
    size += location + kNote.size() + note.size() + line_end.size();
  const std::size_t caret = line ? caret_line_size(diagnostic.column, diagnostic.width) : 0;
  if (line) size += line->size() + line_end.size() + caret + line_end.size();

  char* const start = out_.room(size);
  const bool through_text = start == nullptr;
  // What text_ held before needs no clearing, because the pieces fill exactly size characters.
  if (through_text) text_.resize(size);
  char* out = through_text ? text_.data() : start;
  out = put(put(out, file_colon_), numbers);
  out = put(put(put(put(out, severity), diagnostic.text), option), line_end);
  for (const std::string& note : diagnostic.notes)
    out = put(put(put(put(put(out, file_colon_), numbers), kNote), note), line_end);
  if (line) {
    out = put(put(out, *line), line_end);
    put_caret_line(out, *line, diagnostic.column, diagnostic.width);
    put(out + caret, line_end);
  }
  if (through_text) out_.write_text(text_);
}

void DiagnosticPrinter::print_github(const Diagnostic& diagnostic) {
  std::string text;
  append_headline(text, diagnostic);
  // A workflow command is one line, so the notes join the headline here and the escaping below
  // covers them too.
  for (const std::string& note : diagnostic.notes) text.append("; ").append(note);
  text_.assign(diagnostic.severity == Severity::error ? "::error" : "::warning");
  text_.append(" file=").append(github_escape_property(file_));
  if (diagnostic.line > 0) {
    text_.append(",line=");
    append_number(text_, diagnostic.line);
    text_.append(",col=");
    append_number(text_, diagnostic.column > 0 ? diagnostic.column : 1);
  }
  text_.append("::");
  // The line end is added after the escaping; escaped with the text, it would become %0A and no
  // longer end the command.
  add_line(github_escape_data(text));
  out_.write_text(text_);
}

void append_headline(std::string& out, const Diagnostic& diagnostic) {
  out.append(diagnostic.text);
  if (shows_option(diagnostic)) append_option(out, diagnostic.warning, diagnostic.warning_as_error);
}

void append_option(std::string& out, Warning warning, bool as_error) {
  out.append(as_error ? " [-Werror=" : " [-W").append(warning_name(warning)).push_back(']');
}

std::size_t caret_line_size(int column, int width) {
  const std::size_t before = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
  return before + (width > 1 ? static_cast<std::size_t>(width) : 1);
}

void put_caret_line(char* out, std::string_view source_line, int column, int width) {
  // The number of characters left of the caret: column 5 and width 3 give 4 blanks, "^" and "~~",
  // the 7 characters that caret_line_size counts.
  const std::size_t before = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
  // The column may lie past the end of the source line; the cut keeps the search for TABs inside
  // the line, and blanks fill the rest.
  const std::string_view within = source_line.substr(0, std::min(before, source_line.size()));
  std::memset(out, ' ', before);
  for (std::size_t tab = within.find('\t'); tab != std::string_view::npos;
       tab = within.find('\t', tab + 1))
    out[tab] = '\t';
  out[before] = '^';
  if (width > 1) std::memset(out + before + 1, '~', static_cast<std::size_t>(width - 1));
}

std::string caret_line(std::string_view source_line, int column, int width) {
  std::string marker(caret_line_size(column, width), ' ');
  put_caret_line(marker.data(), source_line, column, width);
  return marker;
}

std::string github_escape_data(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '%': out += "%25"; break;
      case '\r': out += "%0D"; break;
      case '\n': out += "%0A"; break;
      default: out += c;
    }
  }
  return out;
}

std::string github_escape_property(const std::string& text) {
  std::string out;
  // The data escape runs first, so the percent signs added here are not escaped again: "a:b%"
  // becomes "a:b%25" and then "a%3Ab%25".
  for (char c : github_escape_data(text)) {
    switch (c) {
      case ':': out += "%3A"; break;
      case ',': out += "%2C"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace vorel2
