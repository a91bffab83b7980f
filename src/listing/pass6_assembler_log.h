#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/text_file.h"
#include "listing/listing_columns.h"
#include "model/run_state.h"
#include "model/statement_record.h"

namespace vorel2 {

/// The heading of pass 6.
void begin_assembler_log(RunState& run);
/// The six lines before the log's first statement line.
void write_log_header(const RunState& run, TextWriter& log);
/// Encodes one statement of pass 5, writes its log line (with a log, its
/// comment in `column`: one blank after the widest logformat text) and
/// stores its code into the ProgramMemory at its address. Returns the code,
/// five hex digits, or an empty text for a statement without one.
std::string log_statement(RunState& run, TextWriter* log, const StatementView& statement,
                          CommentColumn column);
/// The same for a statement whose word is made already (`word`, or none).
std::string log_encoded_statement(RunState& run, TextWriter* log, const StatementView& statement,
                                  CommentColumn column, std::optional<std::uint32_t> word);

/// The log lines of statements of a comment alone, or of blanks, which have
/// no code, at one address: their comments.
void log_comments(const RunState& run, TextWriter& log, std::string_view address,
                  std::span<const std::string_view> comments);

/// Pass 6 as vorel2 runs it: every statement of "pass5.dat" encoded and
/// logged.
void write_assembler_log(RunState& run, const std::string& pass5_path);

}  // namespace vorel2
