#pragma once

#include <span>
#include <string>

#include "listing/listing_columns.h"
#include "model/run_state.h"
#include "model/statement_record.h"

namespace vorel2 {

/// The names of "pass1.dat" to "pass5.dat" and of the two listings, where a
/// run writes them.
struct PassFilePaths {
  std::string pass1, pass2, pass3, pass4, pass5, constants, labels;
};

/// The two display texts of a statement, viewed in strings that the pass
/// keeps from record to record (and that are never shorter than the texts).
struct DisplayTexts {
  std::string_view formatted_text, logformat_text;
  std::string formatted, logformat;
};

/// The heading of pass 5; label_width measured, logformat_width 0.
void begin_reformat_source(RunState& run);
/// The display texts of a resolved statement.
void make_display_texts(const StatementView& statement, DisplayTexts& texts);
/// The same, set in the statement's `formatted` and `logformat` (views into
/// `texts`), with the widest of each measured: `formatted_width` and
/// run.logformat_width.
void take_display_texts(RunState& run, StatementView& statement, DisplayTexts& texts,
                        int& formatted_width);
/// The statement's line of the reformatted source, its comment in `column`
/// (one blank after the widest formatted text).
void write_fmt_line(const RunState& run, TextWriter& fmt, const StatementView& statement,
                    CommentColumn column);

/// The same for statements of a comment alone, or of blanks: their comments.
void write_fmt_comment_lines(const RunState& run, TextWriter& fmt,
                             std::span<const std::string_view> comments);

/// Pass 5 as vorel2 runs it: builds the formatted and logformat texts of
/// every statement of "pass4.dat", measures the column widths (kept in the
/// run for pass 6), writes "pass5.dat" and then, reading it back, the
/// reformatted source.
void write_reformatted_source(RunState& run, const PassFilePaths& paths);

}  // namespace vorel2
