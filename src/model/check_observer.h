// What a run tells an observer about the statements of the checking passes,
// so that a front end can turn their reports into diagnostics with a line
// and a column. vorel2 runs without an observer; the passes then behave as
// if these calls were not there.
#pragma once

#include <string_view>

namespace vorel2 {

/// The part of a statement a report is about.
enum class StatementField { statement, label, instruction, operand1, operand2 };

class CheckObserver {
 public:
  virtual ~CheckObserver() = default;

  /// Pass 1 has read a line of the source (empty ones included), ended by
  /// `line_end`: CR, LF, or 0 at the end of the file.
  virtual void source_line_read(std::string_view line, char line_end) = 0;
  /// Pass `pass` (1 to 4) begins; passes 2 to 4 then see the records of
  /// pass 1 in their order.
  virtual void pass_begins(int pass) = 0;
  /// The echo of the pass's next statement has been written to the console;
  /// what the console gets from here on is about that statement.
  virtual void statement_echoed() = 0;
  /// The report just written to the console is about `field`.
  virtual void blame(StatementField field) = 0;
  /// The statement's checks are done.
  virtual void statement_checked() = 0;
};

}  // namespace vorel2
