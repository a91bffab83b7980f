#include "source/source_reader.h"

#include <algorithm>

#include "base/text.h"

namespace vorel2 {

std::string read_source_line(InputFile& file, char& line_end) {
  std::string line;
  file.read_through_line_end(line, line_end);
  return line;
}

std::string read_source_line(InputFile& file) {
  char line_end;
  return read_source_line(file, line_end);
}

StatementView split_statement(std::string_view line) {
  StatementView record;
  std::string_view rest = line;

  std::size_t semicolon = rest.find(';');
  if (semicolon != std::string_view::npos) {
    record.comment = rest.substr(semicolon);
    rest = rest.substr(0, semicolon);
  }

  std::size_t colon = rest.find(':');
  if (colon != std::string_view::npos) {
    record.label = trim_blanks_view(rest.substr(0, colon));
    rest = rest.substr(colon + 1);
  }

  // The instruction ends at the first blank or TAB, or with the text.
  rest = trim_blanks_view(rest);
  std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
  record.instruction = rest.substr(0, end);
  rest = trim_blanks_view(rest.substr(std::min(end + 1, rest.size())));

  std::size_t comma = rest.find(',');
  if (comma != std::string_view::npos) {
    record.operand1 = trim_blanks_view(rest.substr(0, comma));
    record.operand2 = trim_blanks_view(rest.substr(comma + 1));
  } else {
    record.operand1 = rest;
  }
  return record;
}

}  // namespace vorel2
