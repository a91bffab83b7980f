/*
 * Reads the source line by line and cuts each line into statement fields. SourceStatements hands
 * out the non-empty lines, and read_source() sends each through read_statement() into the pass 1
 * file. The fields are views of the line, so a statement must be used up before next() is called
 * again.
 */
#include "source/pass1_read_source.h"

#include "source/source_reader.h"

namespace vorel2 {
namespace {

WordPlace place_in(std::string_view field, std::string_view line) {
  if (field.empty()) return {};
  // Subtracting the pointers requires that field views the same buffer as line. A field at offset
  // 4 with 2 characters gives column 5, length 2.
  return {static_cast<int>(field.data() - line.data()) + 1, static_cast<int>(field.size())};
}

}  // namespace

bool comment_alone(std::string_view line) {
  std::size_t first = 0;
  while (first < line.size() && (line[first] == ' ' || line[first] == '\t')) ++first;
  return first == line.size() || line[first] == ';';
}

bool SourceStatements::next(std::string_view& line, int& physical_line) {
  for (;;) {
    if (skip_lf_) source_.skip_if_next('\n');
    skip_lf_ = false;
    if (pass_over_comments_) {
      const int passed = source_.pass_over_comment_lines(any_);
      physical_ += passed;
      started_ = started_ || passed > 0;
    }
    // The end is not tested before the first read, so an empty source reaches that read and raises
    // its fatal condition there.
    if (started_ && source_.at_end()) return false;
    started_ = true;
    char line_end;
    std::string_view text;
    line_offset_ = source_.offset();
    source_.read_view_through_line_end(text, line_end, text_);
    // The LF of a CR LF pair would be an empty line of its own, which gives
    // no statement. It is passed over before the next line: reading it now
    // could refill the buffer that `text` views.
    skip_lf_ = line_end == '\r';
    const int number = physical_;
    if (line_end != 0) ++physical_;
    if (text.empty()) continue;
    any_ = true;
    if (pass_over_comments_ && comment_alone(text)) continue;
    line = text;
    physical_line = number;
    return true;
  }
}

bool SourceStatements::resume_at(std::uint64_t offset, int physical_line) {
  if (!source_.seek(offset)) return false;
  // A pending LF belonged to the old position, and skipping it here could swallow a character of
  // the new one.
  skip_lf_ = false;
  started_ = true;
  any_ = true;
  physical_ = physical_line;
  return true;
}

std::size_t SourceStatements::next_comments(std::string_view* comments, std::size_t max) {
  if (skip_lf_) source_.skip_if_next('\n');
  skip_lf_ = false;
  std::size_t taken = 0;
  const int passed = source_.take_comment_lines(any_, comments, max, taken);
  // Lines taken here must be counted as well, or next() would give wrong line numbers afterwards.
  physical_ += passed;
  started_ = started_ || passed > 0;
  return taken;
}

void begin_read_source(RunState& run) {
  run.pass = 1;
  // A replay still sets the pass number but does not print the heading.
  if (run.replay) return;
  // The banner's last empty line stands before this heading.
  run.console.write_line("PASS 1 - Reading input DVL file");
  run.console.write_line("");
}

StatementView read_statement(RunState& run, std::string_view line) {
  if (run.echo) run.console.write_line(line);
  return split_statement(line);
}

StatementColumns columns_of(const StatementView& statement, std::string_view line) {
  return {place_in(statement.label, line), place_in(statement.instruction, line),
          place_in(statement.operand1, line), place_in(statement.operand2, line),
          place_in(statement.comment, line)};
}

StatementColumns statement_columns(std::string_view line) {
  return columns_of(split_statement(line), line);
}

void read_source(RunState& run, InputFile& source, const std::string& pass1_path) {
  begin_read_source(run);
  TextWriter pass1 = TextWriter::open_for_writing(pass1_path);
  SourceStatements statements(source);
  std::string_view line;
  int number = 0;
  while (statements.next(line, number)) {
    write_record(pass1, read_statement(run, line), PassLayout::kPass1);
  }
  source.close();
  pass1.close();
}

}  // namespace vorel2
