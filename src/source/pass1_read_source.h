// Pass 1: the source's lines, one statement each, cut into their fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/text_file.h"
#include "model/findings.h"
#include "model/run_state.h"
#include "model/statement_record.h"

namespace vorel2 {

/// The non-empty lines of a source, in order, each with its physical line.
/// Memory holds one line.
class SourceStatements {
 public:
  explicit SourceStatements(InputFile& source) : source_(source) {}

  /// The next line that holds at least one character, as a view valid until
  /// the next call; false after the last. The first call on a source with
  /// nothing in it is the fatal condition input past end of file.
  bool next(std::string_view& line, int& physical_line);
  /// From now on next() passes over lines of blanks, TABs and a comment
  /// alone, for a caller that has nothing to do with them.
  void pass_over_comments() { pass_over_comments_ = true; }
  /// For a caller that writes lines of a comment alone apart from the
  /// others: the comments (from their ';', empty for blanks alone) of the
  /// next such lines, up to `max`, as views valid until the next call.
  /// Returns how many; 0 where the next line is another, or one that needs
  /// care (a NUL, a Ctrl-Z, the end of what is read), which next() takes.
  std::size_t next_comments(std::string_view* comments, std::size_t max);
  /// The offset in the source of the line next() returned last.
  std::uint64_t line_offset() const { return line_offset_; }
  /// Reads on from a line next() returned before, at `offset` (its
  /// line_offset()) as physical line `physical_line`; false for a source
  /// that cannot be read from another place.
  bool resume_at(std::uint64_t offset, int physical_line);
  /// Whether any line so far held a character, one passed over included.
  bool any_line() const { return any_; }

 private:
  InputFile& source_;
  std::string text_;
  bool started_ = false;
  bool skip_lf_ = false;
  bool pass_over_comments_ = false;
  bool any_ = false;
  int physical_ = 1;
  std::uint64_t line_offset_ = 0;
};

/// True for a line of blanks, TABs and a comment alone (or nothing else).
bool comment_alone(std::string_view line);

/// The heading of pass 1.
void begin_read_source(RunState& run);
/// One line of the source as pass 1 takes it: echoed when run.echo is set,
/// and cut into a statement whose fields view `line`.
StatementView read_statement(RunState& run, std::string_view line);
/// Where the fields of `statement`, cut from `line`, stand in it.
StatementColumns columns_of(const StatementView& statement, std::string_view line);

/// The places of the fields that split_statement cuts from `line`.
StatementColumns statement_columns(std::string_view line);

/// Pass 1 as vorel2 runs it: every statement of the source, which the
/// pass sequence has opened, written to the PassFile at `pass1_path`.
void read_source(RunState& run, InputFile& source, const std::string& pass1_path);

}  // namespace vorel2
