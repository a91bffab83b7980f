#include "sim/source_lines.h"

#include "base/physical_lines.h"
#include "base/text.h"
#include "base/text_file.h"

namespace vorel2::sim {
namespace {

// A statement line of the log: a blank, three address digits, two blanks,
// five code digits, two blanks, then the statement.
constexpr std::size_t kCodeColumn = 6;
constexpr std::size_t kStatementColumn = 13;

bool hex_field(std::string_view line, std::size_t from, std::size_t size, std::uint32_t& value) {
  value = 0;
  for (std::size_t i = from; i < from + size; ++i) {
    const char c = line[i];
    if (!is_hex_digit(c)) return false;
    value = value * 16 + static_cast<std::uint32_t>(c <= '9' ? c - '0' : c - 'A' + 10);
  }
  return true;
}

}  // namespace

void SourceLines::read_log(const std::string& name, const Program& program) {
  try {
    PhysicalLines lines(InputFile::open_for_reading(name), CtrlZ::ends_text);
    std::string line;
    while (lines.next(line)) {
      std::uint32_t address = 0;
      std::uint32_t code = 0;
      if (line.size() < kStatementColumn || line[0] != ' ' || !hex_field(line, 1, 3, address) ||
          !hex_field(line, kCodeColumn, 5, code) || address >= Program::kWords ||
          program.word(address) != code) {
        continue;
      }
      std::string_view statement = std::string_view(line).substr(kStatementColumn);
      text_[address] = trim_blanks(statement);
    }
  } catch (const FatalError&) {
    // No readable log: the trace shows no source lines, which is all it loses.
  }
}

std::string log_name_beside(const std::string& image) {
  const std::size_t slash = image.find_last_of('/');
  const std::size_t dot = image.find_last_of('.');
  const bool has_extension =
      dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return (has_extension ? image.substr(0, dot) : image) + ".log";
}

}  // namespace vorel2::sim
