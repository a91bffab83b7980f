#include "source/source_reader.h"

#include "driver/text.h"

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

StatementRecord split_statement(const std::string& line) {
  StatementRecord record;
  std::string rest = line;

  std::size_t semicolon = rest.find(';');
  if (semicolon != std::string::npos) {
    record.comment = rest.substr(semicolon);
    rest.erase(semicolon);
  }

  std::size_t colon = rest.find(':');
  if (colon != std::string::npos) {
    record.label = trim_blanks(std::string_view(rest).substr(0, colon));
    rest.erase(0, colon + 1);
  }

  // The appended blank makes sure the instruction always ends somewhere.
  rest = trim_blanks(rest) + ' ';
  std::size_t s = rest.find(' ');
  std::size_t t = rest.find('\t');
  if (t != std::string::npos && t < s) s = t;
  record.instruction = rest.substr(0, s);
  rest = trim_blanks(std::string_view(rest).substr(s + 1));

  std::size_t comma = rest.find(',');
  if (comma != std::string::npos) {
    record.operand1 = trim_blanks(std::string_view(rest).substr(0, comma));
    record.operand2 = trim_blanks(std::string_view(rest).substr(comma + 1));
  } else {
    record.operand1 = std::move(rest);
  }
  return record;
}

}  // namespace vorel2
