#include "asm/diagnostic_printer.h"

#include <utility>

namespace vorel2 {

DiagnosticPrinter::DiagnosticPrinter(DiagnosticsFormat format, std::string file,
                                     SourceLineFetcher fetch_line, TextWriter& out)
    : format_(format), file_(std::move(file)), fetch_line_(std::move(fetch_line)), out_(out) {}

void DiagnosticPrinter::print(const Diagnostic& diagnostic) {
  if (format_ == DiagnosticsFormat::github) {
    print_github(diagnostic);
  } else {
    print_gcc(diagnostic);
  }
}

std::string DiagnosticPrinter::location(const Diagnostic& diagnostic) const {
  if (diagnostic.line <= 0) return file_ + ":";
  return file_ + ":" + std::to_string(diagnostic.line) + ":" +
         std::to_string(diagnostic.column > 0 ? diagnostic.column : 1) + ":";
}

void DiagnosticPrinter::print_gcc(const Diagnostic& diagnostic) {
  const std::string where = location(diagnostic);
  const char* kind = diagnostic.severity == Severity::error ? " error: " : " warning: ";
  out_.write_line(where + kind + diagnostic_headline(diagnostic));
  for (const std::string& note : diagnostic.notes) out_.write_line(where + " note: " + note);
  if (diagnostic.line <= 0 || !fetch_line_) return;
  std::optional<std::string> source_line = fetch_line_(diagnostic.line);
  if (!source_line) return;
  out_.write_line(*source_line);
  out_.write_line(caret_line(*source_line, diagnostic.column, diagnostic.width));
}

void DiagnosticPrinter::print_github(const Diagnostic& diagnostic) {
  std::string text = diagnostic_headline(diagnostic);
  for (const std::string& note : diagnostic.notes) text += "; " + note;
  std::string command = diagnostic.severity == Severity::error ? "::error" : "::warning";
  command += " file=" + github_escape_property(file_);
  if (diagnostic.line > 0) {
    command += ",line=" + std::to_string(diagnostic.line) +
               ",col=" + std::to_string(diagnostic.column > 0 ? diagnostic.column : 1);
  }
  out_.write_line(command + "::" + github_escape_data(text));
}

std::string diagnostic_headline(const Diagnostic& diagnostic) {
  std::string option(warning_name(diagnostic.warning));
  if (diagnostic.warning_as_error) return diagnostic.text + " [-Werror=" + option + "]";
  if (diagnostic.severity != Severity::warning) return diagnostic.text;
  return diagnostic.text + " [-W" + option + "]";
}

std::string caret_line(const std::string& source_line, int column, int width) {
  std::string marker;
  std::size_t before = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
  for (std::size_t i = 0; i < before; ++i) {
    marker += i < source_line.size() && source_line[i] == '\t' ? '\t' : ' ';
  }
  marker += '^';
  if (width > 1) marker.append(static_cast<std::size_t>(width - 1), '~');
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
