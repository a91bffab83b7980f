#include "listing/pass5_reformat_source.h"

#include <algorithm>
#include <cstring>

#include "base/console_lines.h"
#include "base/text.h"
#include "listing/listing_columns.h"
#include "model/statement_record.h"

namespace vorel2 {
namespace {

int length_of(std::string_view text) { return static_cast<int>(text.size()); }

// The pieces of a display text, measured first and then copied once into
// the string the pass keeps: no append grows it piece by piece.
class TextBuilder {
 public:
  void add(std::string_view piece) {
    if (piece.empty()) return;
    pieces_[count_++] = piece.data();
    sizes_[count_ - 1] = piece.size();
    size_ += piece.size();
  }
  void add_operand(std::string_view separator, std::string_view operand) {
    if (operand.empty()) return;
    add(separator);
    add(operand);
  }
  // The operand's value in brackets, where it is not written as itself.
  void add_value(std::string_view operand, std::string_view value) {
    if (operand == value) return;
    add("[");
    add(value);
    add("]");
  }
  // The text in `storage`, which only grows: a text shorter than the one
  // before it writes no bytes behind itself.
  std::string_view build(std::string& storage) const {
    if (storage.size() < size_) storage.resize(std::max(size_, 2 * storage.size()));
    char* out = storage.data();
    for (std::size_t i = 0; i < count_; ++i) out = copy_short(out, {pieces_[i], sizes_[i]});
    return std::string_view(storage.data(), size_);
  }

 private:
  // The mnemonic, two operands with their separators and bracketed values;
  // left unset beyond count_, as a builder is made for every statement.
  static constexpr std::size_t kPieces = 11;
  const char* pieces_[kPieces];
  std::size_t sizes_[kPieces];
  std::size_t count_ = 0;
  std::size_t size_ = 0;
};

}  // namespace

void make_display_texts(const StatementView& s, DisplayTexts& texts) {
  TextBuilder formatted;
  formatted.add(s.instruction);
  formatted.add_operand(" ", s.operand1);
  formatted.add_operand(", ", s.operand2);
  texts.formatted_text = formatted.build(texts.formatted);

  TextBuilder logformat;
  logformat.add(s.instruction);
  logformat.add_operand(" ", s.operand1);
  logformat.add_value(s.operand1, s.op1_value);
  logformat.add_operand(", ", s.operand2);
  logformat.add_value(s.operand2, s.op2_value);
  texts.logformat_text = logformat.build(texts.logformat);
}

void begin_reformat_source(RunState& run) {
  run.pass = 5;
  // A sweep that makes the texts again keeps the widths it measured.
  if (run.replay) return;
  write_pass_heading(run.console, "PASS 5 - Writing reformatted DVL file to <dvl_name>.fmt");
  run.label_width = 0;
  run.logformat_width = 0;
  for (const LabelRow& row : run.labels.rows()) {
    run.label_width = std::max(run.label_width, length_of(row.label));
  }
}

void take_display_texts(RunState& run, StatementView& s, DisplayTexts& texts,
                        int& formatted_width) {
  make_display_texts(s, texts);
  s.formatted = texts.formatted_text;
  s.logformat = texts.logformat_text;
  formatted_width = std::max(formatted_width, length_of(s.formatted));
  run.logformat_width = std::max(run.logformat_width, length_of(s.logformat));
}

void write_fmt_comment_lines(const RunState& run, TextWriter& fmt,
                             std::span<const std::string_view> comments) {
  // The bytes write_fmt_line gives such a statement: the blanks of the label
  // part, then the comment.
  const std::string blanks(static_cast<std::size_t>(run.label_width + 2), ' ');
  for (std::string_view comment : comments) fmt.write_prefixed_line(blanks, comment);
}

void write_fmt_line(const RunState& run, TextWriter& fmt, const StatementView& s,
                    CommentColumn column) {
  write_label_part(fmt, s.label, run.label_width);
  fmt.write_text(s.formatted);
  write_comment(fmt, s.formatted, column, s.comment);
  fmt.write_text(fmt.line_end());
}

namespace {

// Returns formatted_width; leaves logformat_width in the run.
int write_display_texts(RunState& run, const PassFilePaths& paths) {
  int formatted_width = 0;
  InputFile pass4 = InputFile::open_for_reading(paths.pass4);
  TextWriter pass5 = TextWriter::open_for_writing(paths.pass5);
  StatementView s;
  DisplayTexts texts;
  do {
    read_record(pass4, PassLayout::kPass4, s);
    take_display_texts(run, s, texts, formatted_width);
    write_record(pass5, s, PassLayout::kPass5);
  } while (!pass4.at_end());
  pass4.close();
  pass5.close();
  return formatted_width;
}

void write_fmt_lines(RunState& run, const PassFilePaths& paths, int formatted_width) {
  InputFile pass5 = InputFile::open_for_reading(paths.pass5);
  TextWriter fmt = run.output_file(run.names.fmt_name);
  StatementView s;
  do {
    read_record(pass5, PassLayout::kPass5, s);
    write_fmt_line(run, fmt, s, CommentColumn{formatted_width});
  } while (!pass5.at_end());
  pass5.close();
  fmt.close();
}

}  // namespace

void write_reformatted_source(RunState& run, const PassFilePaths& paths) {
  begin_reformat_source(run);
  int formatted_width = write_display_texts(run, paths);
  write_fmt_lines(run, paths, formatted_width);
}

}  // namespace vorel2
