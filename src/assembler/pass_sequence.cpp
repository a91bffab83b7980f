#include "assembler/pass_sequence.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "assembler/fatal_error_report.h"
#include "base/conversions.h"
#include "base/same_file.h"
#include "listing/encoder.h"
#include "listing/held_listing.h"
#include "listing/pass6_assembler_log.h"
#include "model/constant_table.h"
#include "model/label_table.h"
#include "os/os.h"
#include "source/pass1_read_source.h"
#include "source/pass2_check_statements.h"
#include "symbols/pass3_assign_addresses.h"
#include "symbols/pass4_resolve_operands.h"
#include "writers/pass10_matlab_file.h"
#include "writers/pass11_memory_dumps.h"
#include "writers/pass7_coefficient_file.h"
#include "writers/pass8_9_hdl_definitions.h"

namespace vorel2 {
namespace {

InputFile open_source(const RunPlan& plan) {
  if (plan.source_text != nullptr) return InputFile::from_text(*plan.source_text);
  return InputFile::open_for_reading(plan.source_path);
}

void remove_old_files(RunState& run, const RunPlan& plan) {
  refuse_outputs_that_are_inputs(plan.old_files, plan.inputs);
  run.file_stage = FileStage::kCleanup;
  for (const std::string& name : plan.old_files) {
    try {
      os::delete_file(name);
    } catch (FatalError& error) {
      if (error.file.empty()) error.file = name;
      throw;
    }
  }
}

// Passes 2 to 4 found no error: the observer is told, and may still refuse
// the program before any output is written.
bool accepted(RunObserver& observer) {
  observer.checks_passed();
  return observer.program_accepted();
}

// vorel2's way: every pass reads the PassFile of the pass before it.
bool run_passes_through_files(RunState& run, const RunPlan& plan, InputFile& source) {
  const PassFilePaths& files = plan.pass_files;
  read_source(run, source, files.pass1);
  check_statements(run, files.pass1, files.pass2, files.constants);
  if (run.error_found) return false;
  assign_addresses(run, files.pass2, files.pass3, files.labels);
  if (run.error_found) return false;
  resolve_operands(run, files.pass3, files.pass4);
  if (run.error_found) return false;
  if (run.observer != nullptr && !accepted(*run.observer)) return false;
  write_reformatted_source(run, files);
  write_assembler_log(run, files.pass5);
  return true;
}

// The fields of pass 1's statement as the next pass reads them: a PassFile
// drops the NUL bytes of a line when it is read back, so they are dropped
// here too.
void take_without_nul(std::string& to, std::string_view from) {
  to.assign(from);
  if (to.find('\0') != std::string::npos)
    to.erase(std::remove(to.begin(), to.end(), '\0'), to.end());
}

// A field of pass 1's statement into the record's storage: clear and
// append, cheaper than assign, which allows for aliasing; most fields are
// short or empty.
void take_field(std::string& to, std::string_view from) {
  to.clear();
  if (!from.empty()) to.append(from);
}

// The statement from its mnemonic to the end of its last operand, as written.
std::string statement_as_written(std::string_view line, const StatementColumns& c) {
  if (c.instruction.column == 0) return "";
  const WordPlace& last = c.operand2.column != 0   ? c.operand2
                          : c.operand1.column != 0 ? c.operand1
                                                   : c.instruction;
  std::size_t from = static_cast<std::size_t>(c.instruction.column - 1);
  std::size_t to = static_cast<std::size_t>(last.column - 1 + last.width);
  return std::string(line.substr(from, to - from));
}

// The passes in memory. The stages are the passes 1 to 4, pass 5's display
// texts (5) and the reformatted source with the log (6). A sweep reads the
// source once and runs stages 1 to `last` on each statement in turn; those
// from `first_live` on run as themselves, the ones before them replay.
class MemoryPasses {
 public:
  MemoryPasses(RunState& run, const RunPlan& plan, InputFile& source)
      : run_(run), plan_(plan), first_source_(&source) {}

  bool run() {
    if (plan_.console_in_pass_order || plan_.write_pass_files) {
      for (int stage = 1; stage <= 4; ++stage) {
        sweep(stage, stage);
        if (errors_[stage] && !plan_.check_past_faulty_statements) return false;
      }
      if (errors_[2] || errors_[3] || errors_[4]) return false;
      sweep(5, 5);
      if (run_.observer != nullptr && !accepted(*run_.observer)) return false;
      sweep(6, 6);
      return true;
    }
    // Pass 3 can share the first sweep, its reports held back, since what
    // it reports matters only when pass 2 reports nothing. It finds where
    // the statements are, for the sweeps before stage 6.
    indexing_ = indexed_ = true;
    sweep(1, 3, 3);
    indexing_ = false;
    if ((errors_[2] || errors_[3]) && plan_.check_past_faulty_statements) {
      // Pass 3's reports, then pass 4 with every label known.
      sweep(3, 3);
      sweep(4, 4);
      return false;
    }
    if (errors_[2]) return false;
    if (errors_[3]) {
      sweep(3, 3);
      return false;
    }
    // Stage 6 goes along with stages 4 and 5 where its listings can be held
    // until the program is accepted and their comment columns are known.
    holding_ = indexed_ && source_bytes_ <= kHeldSourceBytes;
    sweep(4, holding_ ? 6 : 5);
    if (errors_[4]) return false;
    if (run_.observer != nullptr && !accepted(*run_.observer)) return false;
    if (holding_) {
      write_held_listings();
      return true;
    }
    sweep(6, 6);
    return true;
  }

 private:
  static constexpr int kStages = 6;

  void enter(int stage) {
    run_.pass = stage;
    run_.replay = stage < first_live_;
    run_.muted = stage == muted_;
    run_.echo = !run_.replay && plan_.console_in_pass_order;
  }

  void open_pass_file(int stage, const std::string& path) {
    if (!plan_.write_pass_files || stage < first_live_ || stage > last_) return;
    files_[static_cast<std::size_t>(stage)].emplace(TextWriter::open_for_writing(path));
  }

  void begin(int stage) {
    enter(stage);
    switch (stage) {
      case 1: begin_read_source(run_); break;
      case 2: begin_check_statements(run_); break;
      case 3: begin_assign_addresses(run_); break;
      case 4: begin_resolve_operands(run_); break;
      case 5:
        begin_reformat_source(run_);
        if (!run_.replay) formatted_width_ = 0;
        break;
      case 6:
        begin_assembler_log(run_);
        if (holding_) {
          hold_listings();
          break;
        }
        open_listings();
        if (log_) write_log_header(run_, *log_);
        break;
    }
  }

  void open_listings() {
    if (plan_.formatted_text != nullptr) {
      fmt_.emplace(TextWriter::capture(plan_.formatted_text));
    } else if (!run_.names.fmt_name.empty()) {
      fmt_.emplace(run_.output_file(run_.names.fmt_name));
    }
    if (!run_.names.log_name.empty()) log_.emplace(run_.output_file(run_.names.log_name));
  }

  void close_listings() {
    if (fmt_) fmt_->close();
    if (log_) log_->close();
    fmt_.reset();
    log_.reset();
  }

  // Stage 6 in the sweep of stages 4 and 5: its listings are held in memory
  // (with the line ends of the writers open_listings will give them), since
  // pass 4 may still find fault, the observer may still refuse the program,
  // and the widest texts of pass 5 are not known yet.
  void hold_listings() {
    map_addresses_ = run_.map != nullptr ? run_.map->addresses.size() : 0;
    // A listing line holds its statement's line, with a label column and,
    // in the log, the address, the code and the operands' values besides.
    const std::uint64_t lines = statement_lines_.size();
    const std::uint64_t label_part = static_cast<std::uint64_t>(run_.label_width) + 2;
    const std::uint64_t fmt_size = source_bytes_ + lines * label_part;
    if (plan_.formatted_text != nullptr || !run_.names.fmt_name.empty())
      held_fmt_.emplace(plan_.formatted_text != nullptr ? "\n" : "\r\n", fmt_size);
    if (!run_.names.log_name.empty()) {
      held_log_.emplace("\r\n", fmt_size + lines * 32 + 256);
      write_log_header(run_, held_log_->writer());
    }
  }

  // Pass 4 found fault, or the listings grew too large to hold: stage 6
  // ends in this sweep and, for a program that passes, runs a sweep of its
  // own. What it stored goes; the words it put in ProgramMemory are put
  // there again.
  void stop_holding() {
    holding_ = false;
    last_ = 5;
    held_fmt_.reset();
    held_log_.reset();
    if (run_.map != nullptr) run_.map->addresses.resize(map_addresses_);
  }

  std::size_t held_bytes() const {
    return (held_fmt_ ? held_fmt_->size() : 0) + (held_log_ ? held_log_->size() : 0);
  }

  // The held listings, once the program is accepted, with their comments in
  // the columns the last statement settled.
  void write_held_listings() {
    enter(6);
    open_listings();
    if (fmt_ && held_fmt_) held_fmt_->write_to(*fmt_, formatted_width_);
    if (log_ && held_log_) held_log_->write_to(*log_, run_.logformat_width);
    held_fmt_.reset();
    held_log_.reset();
    close_listings();
  }

  TextWriter* fmt_writer() {
    if (holding_) return held_fmt_ ? &held_fmt_->writer() : nullptr;
    return fmt_ ? &*fmt_ : nullptr;
  }
  TextWriter* log_writer() {
    if (holding_) return held_log_ ? &held_log_->writer() : nullptr;
    return log_ ? &*log_ : nullptr;
  }

  void sweep(int first_live, int last, int muted = 0) {
    quiet_ = !plan_.console_in_pass_order && !plan_.write_pass_files;
    first_live_ = first_live;
    last_ = last;
    muted_ = muted;
    ended_.fill(false);
    InputFile source = first_source_ != nullptr ? std::move(*first_source_) : open_source(plan_);
    first_source_ = nullptr;
    const PassFilePaths& files = plan_.pass_files;
    for (int stage = 1; stage <= last; ++stage) begin(stage);
    open_pass_file(1, files.pass1);
    open_pass_file(2, files.pass2);
    open_pass_file(3, files.pass3);
    open_pass_file(4, files.pass4);
    open_pass_file(5, files.pass5);

    SourceStatements statements(source);
    // Before stage 6, with nothing echoed and no pass file, a comment
    // changes nothing.
    if (quiet_ && last < 6) statements.pass_over_comments();
    if (quiet_ && last < 6 && indexed_ && !indexing_ && sweep_statement_lines(statements)) {
      source.close();
      end();
      return;
    }
    // In stage 6 the comment lines go straight to the outputs, many at once.
    const bool comments_apart = quiet_ && last == 6;
    std::array<std::string_view, 256> comments;
    std::string_view line;
    int number = 0;
    for (;;) {
      if (comments_apart) {
        const std::size_t n = statements.next_comments(comments.data(), comments.size());
        if (n > 0) {
          write_comment_lines(std::span(comments.data(), n));
          continue;
        }
      }
      if (!statements.next(line, number)) break;
      if (indexing_) index_statement_line(statements.line_offset(), number);
      run_.place = SourcePlace{number, {}};
      run_.source_line = line;
      take_statement(line);
    }
    if (indexing_) source_bytes_ = source.offset();
    source.close();
    if (!statements.any_line() && last >= 2) throw FatalError{FatalCode::kInputPastEndOfFile};
    end();
  }

  // Where the first sweep found each statement, so that a later sweep
  // before stage 6 reads those lines alone, making their records anew,
  // and passes over the comments between them unread. At most
  // kIndexedLines are noted (16 bytes each); a source with more statements
  // is read whole by every sweep.
  struct StatementLine {
    std::uint64_t offset;
    int line;
  };
  static constexpr std::size_t kIndexedLines = std::size_t{1} << 18;

  void index_statement_line(std::uint64_t offset, int line) {
    if (!indexed_) return;
    if (statement_lines_.size() == kIndexedLines) {
      indexed_ = false;
      std::vector<StatementLine>().swap(statement_lines_);
      return;
    }
    statement_lines_.push_back({offset, line});
  }

  // The statements at the places the first sweep noted; false, with nothing
  // taken, for a source that cannot be read from another place.
  bool sweep_statement_lines(SourceStatements& statements) {
    std::string_view line;
    int number = 0;
    for (const StatementLine& at : statement_lines_) {
      if (!statements.resume_at(at.offset, at.line)) {
        if (&at == &statement_lines_.front()) return false;
        throw FatalError{.code = FatalCode::kDeviceIoError};
      }
      if (!statements.next(line, number)) break;
      run_.place = SourcePlace{number, {}};
      run_.source_line = line;
      take_statement(line);
    }
    return true;
  }

  // Stage 6 for lines of a comment alone (free of NULs): only the outputs
  // of stage 6 see them, at the address the counter shows.
  void write_comment_lines(std::span<const std::string_view> comments) {
    if (last_ < 6) return;
    enter(6);
    const std::string& address = counter_text(run_);
    if (TextWriter* fmt = fmt_writer()) write_fmt_comment_lines(run_, *fmt, comments);
    if (TextWriter* log = log_writer()) log_comments(run_, *log, address, comments);
  }

  void take_statement(std::string_view line) {
    if (quiet_ && last_ == 6 && comment_alone(line)) {
      // Nothing to echo and no file of passes 1 to 5: only the outputs of
      // stage 6 see the line at all, and a NUL in it only there.
      std::string_view comment = line.substr(std::min(line.find(';'), line.size()));
      if (comment.find('\0') == std::string_view::npos) {
        write_comment_lines(std::span(&comment, 1));
        return;
      }
    }
    enter(1);
    StatementView cut = read_statement(run_, line);
    run_.place.columns = columns_of(cut, line);
    if (files_[1]) write_record(*files_[1], cut, PassLayout::kPass1);
    if (last_ == 1) return;
    StatementRecord& s = record_;
    for (std::string* field :
         {&s.address, &s.formatted, &s.logformat, &s.op1_value, &s.op2_value}) {
      field->clear();
    }
    std::string_view comment = cut.comment;
    if (line.find('\0') == std::string_view::npos) {
      take_field(s.label, cut.label);
      take_field(s.instruction, cut.instruction);
      take_field(s.operand1, cut.operand1);
      take_field(s.operand2, cut.operand2);
    } else {
      take_without_nul(s.label, cut.label);
      take_without_nul(s.instruction, cut.instruction);
      take_without_nul(s.operand1, cut.operand1);
      take_without_nul(s.operand2, cut.operand2);
      take_without_nul(comment_, comment);
      comment = comment_;
    }
    if (s.label.empty() && s.instruction.empty() && s.operand1.empty() && s.operand2.empty()) {
      take_comment(s, comment);
      return;
    }
    if (!check(2, [&] { check_or_redo_statement(s, comment); })) return;
    if (faulty_ && plan_.check_past_faulty_statements) {
      set_names_aside(s);
      return;
    }
    if (files_[2]) write_record(*files_[2], checked_view(s, comment), PassLayout::kPass2);
    if (last_ == 2) return;
    if (ended_[3]) {
      if (plan_.check_past_faulty_statements) set_aside(s.label);
      return;
    }
    bool placed = true;
    check(3, [&] { placed = assign_address(run_, s, comment); });
    if (!placed) {
      ended_[3] = true;
      if (plan_.check_past_faulty_statements) set_aside(s.label);
      return;
    }
    if (faulty_ && plan_.check_past_faulty_statements) set_aside(s.label);
    if (files_[3]) write_record(*files_[3], checked_view(s, comment), PassLayout::kPass3);
    if (last_ == 3 || ended_[4]) return;
    if (plan_.check_past_faulty_statements && uses_names_set_aside(s)) {
      if (s.instruction == "NAMEREG") set_aside(s.operand2);
      return;
    }
    check(4, [&] { resolve_statement_operands(run_, s, comment); });
    if (holding_ && errors_[4]) stop_holding();
    if (faulty_ && s.instruction == "NAMEREG" && plan_.check_past_faulty_statements)
      set_aside(s.operand2);
    StatementView view = checked_view(s, comment);
    // The word is made once, for the observer and for stage 6 alike.
    std::optional<std::uint32_t> word;
    const bool encoded = !run_.replay && encode_now(view, word);
    if (!run_.replay) tell_resolved(s, comment, word);
    if (files_[4]) write_record(*files_[4], view, PassLayout::kPass4);
    if (last_ == 4) return;
    enter(5);
    take_display_texts(run_, view, texts_, formatted_width_);
    if (files_[5]) write_record(*files_[5], view, PassLayout::kPass5);
    if (last_ == 5) return;
    write_outputs(view, encoded ? &word : nullptr);
  }

  // Whether the statement's word is made now, into `word`: where the
  // observer or stage 6 of this sweep takes it, and no fault has been
  // found, after which no output follows. A fatal condition of the
  // encoding is left to stage 6 itself.
  bool encode_now(const StatementView& view, std::optional<std::uint32_t>& word) {
    if (run_.error_found || (run_.observer == nullptr && last_ < 6)) return false;
    try {
      word = encode_statement_word(view);
      return true;
    } catch (const FatalError&) {
      return false;
    }
  }

  // Stage 6: the statement's lines of the reformatted source and the log;
  // `word` is its word when that is made already.
  void write_outputs(const StatementView& view,
                     const std::optional<std::uint32_t>* word = nullptr) {
    enter(6);
    HeldListing* held_fmt = holding_ && held_fmt_ ? &*held_fmt_ : nullptr;
    HeldListing* held_log = holding_ && held_log_ ? &*held_log_ : nullptr;
    if (TextWriter* fmt = fmt_writer())
      write_fmt_line(run_, *fmt, view, CommentColumn{formatted_width_, held_fmt});
    const CommentColumn log_column{run_.logformat_width, held_log};
    std::string code = word != nullptr
                           ? log_encoded_statement(run_, log_writer(), view, log_column, *word)
                           : log_statement(run_, log_writer(), view, log_column);
    if (!code.empty() && run_.map != nullptr) {
      run_.map->addresses.push_back({hex_value(view.address), code, run_.place.line,
                                     std::string(view.label),
                                     statement_as_written(run_.source_line, run_.place.columns)});
    }
    if (holding_ && held_bytes() > HeldListing::kMostBytes) stop_holding();
  }

  // Stage 2 replayed after a live stage 2 that found no fault passes every
  // statement again: only the changes it makes to the record are made.
  void check_or_redo_statement(StatementRecord& s, std::string_view comment) {
    if (run_.replay && !errors_[2]) {
      redo_passed_statement(run_, s);
    } else {
      check_statement(run_, s, comment);
    }
  }

  // A statement of a comment alone, or of blanks, goes through passes 2 to 5
  // unchanged but for the address pass 3 gives it: no check can find fault
  // with it, no table changes, and its display texts are empty.
  void take_comment(StatementRecord& s, std::string_view comment) {
    for (int stage = 2; stage <= std::min(last_, 4); ++stage) {
      if (ended_[static_cast<std::size_t>(stage)]) return;
      enter(stage);
      if (stage == 3) s.address = counter_text(run_);
      if (quiet_) continue;
      if (run_.echo) {
        if (stage == 4) {
          run_.console.write_text(s.address);
          run_.console.write_text(" ");
        }
        run_.console.write_line(comment);
      }
      std::optional<TextWriter>& file = files_[static_cast<std::size_t>(stage)];
      if (file) write_record(*file, checked_view(s, comment), layout_of(stage));
    }
    if (last_ < 5) return;
    StatementView view = checked_view(s, comment);
    if (files_[5]) write_record(*files_[5], view, PassLayout::kPass5);
    if (last_ == 5) return;
    write_outputs(view);
  }

  // A statement pass 2 found fault with: the names it defines count as
  // defined, so that no use of them is reported.
  void set_names_aside(const StatementRecord& s) {
    set_aside(s.label);
    if (s.instruction == "CONSTANT") set_aside(s.operand1);
    if (s.instruction == "NAMEREG") set_aside(s.operand2);
  }

  void set_aside(const std::string& name) {
    if (!name.empty()) set_aside_.insert(name);
  }

  // Whether an operand is a name set aside, a port in brackets included:
  // its errors would follow only from the error of the definition.
  bool uses_names_set_aside(const StatementRecord& s) const {
    for (const std::string* operand : {&s.operand1, &s.operand2}) {
      std::string_view word = *operand;
      if (word.empty()) continue;
      if (set_aside_.contains(std::string(word))) return true;
      if (word.size() > 2 && word.front() == '(' && word.back() == ')' &&
          set_aside_.contains(std::string(word.substr(1, word.size() - 2))))
        return true;
    }
    return false;
  }

  static PassLayout layout_of(int stage) {
    return stage == 2 ? PassLayout::kPass2 : stage == 3 ? PassLayout::kPass3 : PassLayout::kPass4;
  }

  // Runs a checking stage on the statement with error_found telling about
  // this statement alone; false when the stage has ended before it.
  template <typename Check>
  bool check(int stage, Check&& run_check) {
    if (ended_[stage]) return false;
    enter(stage);
    run_.error_found = false;
    run_check();
    faulty_ = run_.error_found;
    if (run_.error_found) {
      errors_[stage] = true;
      if (!plan_.go_on_after_errors) ended_[stage] = true;
    }
    run_.error_found = errors_[2] || errors_[3] || errors_[4];
    return true;
  }

  void tell_resolved(const StatementRecord& s, std::string_view comment,
                     std::optional<std::uint32_t> word) {
    if (run_.observer == nullptr) return;
    CheckedStatement checked{run_.place,     s.address,      s.label,       s.instruction,
                             s.operand1,     s.operand2,     comment,       s.op1_value,
                             s.op2_value,    run_.resolved1, run_.resolved2, word};
    run_.observer->statement_resolved(checked);
  }

  void end() {
    for (std::optional<TextWriter>& file : files_) {
      if (file) file->close();
      file.reset();
    }
    if (plan_.write_pass_files) {
      if (first_live_ <= 2 && last_ >= 2)
        write_constant_listing(run_.constants, plan_.pass_files.constants);
      if (first_live_ <= 3 && last_ >= 3) write_label_listing(run_.labels, plan_.pass_files.labels);
    }
    close_listings();
    run_.replay = false;
    run_.muted = false;
    run_.echo = true;
  }

  RunState& run_;
  const RunPlan& plan_;
  InputFile* first_source_;
  // No echo and no PassFile: what a comment passes through is known.
  bool quiet_ = false;
  int first_live_ = 1;
  int last_ = 1;
  int muted_ = 0;
  std::array<bool, kStages + 1> errors_{};
  std::array<bool, kStages + 1> ended_{};
  std::array<std::optional<TextWriter>, kStages> files_;
  std::optional<TextWriter> fmt_, log_;
  StatementRecord record_;
  std::string comment_;
  // Whether the last check found fault with its statement.
  bool faulty_ = false;
  // The names defined by statements set aside.
  std::set<std::string> set_aside_;
  DisplayTexts texts_;
  int formatted_width_ = 0;
  // The statements' places; see StatementLine.
  bool indexing_ = false;
  bool indexed_ = false;
  std::vector<StatementLine> statement_lines_;
  // The bytes the first sweep read; stage 6 goes along with stages 4 and 5
  // only for a source of at most kHeldSourceBytes, whose listings will
  // mostly fit in HeldListing::kMostBytes.
  static constexpr std::uint64_t kHeldSourceBytes = std::uint64_t{1} << 20;
  std::uint64_t source_bytes_ = 0;
  bool holding_ = false;
  std::optional<HeldListing> held_fmt_, held_log_;
  // The map's addresses before stage 6 began to add to them.
  std::size_t map_addresses_ = 0;
};

}  // namespace

bool run_passes(RunState& run, const RunPlan& plan) {
  run.file_stage = FileStage::kSource;
  InputFile source = open_source(plan);
  remove_old_files(run, plan);
  bool passed = plan.read_pass_files ? run_passes_through_files(run, plan, source)
                                     : MemoryPasses(run, plan, source).run();
  if (!passed) return false;
  write_memory_definitions(run, plan);
  return true;
}

// On a case-insensitive file system, or through a hard link, an output name
// can be the source or a template itself; removing it would destroy the
// user's file, so such a run is refused before anything is removed.
void refuse_outputs_that_are_inputs(const std::vector<std::string>& outputs,
                                    const std::vector<std::string>& inputs) {
  InputFiles files(inputs);
  for (const std::string& output : outputs) {
    std::optional<std::size_t> input = files.same_as(output);
    if (!input) continue;
    throw FatalError{.code = FatalCode::kInternalError,
                     .report = "ERROR - The output file '" + output + "' is the same file as '" +
                               inputs[*input] +
                               "'.\n        VOREL2 never removes or overwrites the DVL file or a\n"
                               "        template. Please give the DVL file another name.\n",
                     .file = output};
  }
}

std::string template_path(const std::string& folder, std::string_view name) {
  return folder.empty() ? std::string(name) : folder + "/" + std::string(name);
}

void write_memory_definitions(RunState& run, const RunPlan& plan) {
  const OutputNames& names = run.names;
  if (!names.coe_name.empty()) {
    run.file_stage = FileStage::kCoefficientTemplate;
    write_coefficient_file(run, template_path(plan.template_dir, "ROM_form.coe"));
  }
  if (!names.vhd_name.empty()) {
    run.file_stage = FileStage::kVhdlTemplate;
    write_vhdl_definition(run, template_path(plan.template_dir, "ROM_form.vhd"));
  }
  run.file_stage = FileStage::kVerilogTemplate;
  if (!names.v_name.empty()) {
    write_verilog_definition(run, template_path(plan.template_dir, "ROM_form.v"));
  }
  if (!names.m_name.empty()) write_matlab_file(run);
  if (!names.hex_name.empty() || !names.dec_name.empty()) write_memory_dumps(run);
}

}  // namespace vorel2
