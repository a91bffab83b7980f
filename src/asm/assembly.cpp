/*
 * Fills one request for the shared passes from the caller's options, runs them and turns what they
 * find into diagnostics for the caller's sink. While the passes work, an observer holds back
 * statement errors and feeds resolved statements to a survey, from which the warnings and the
 * instruction counts come. The outputs, the image files and the map are opened through one shared
 * set of pending files, which takes its place in a single commit at the very end. The order is
 * therefore passes, held errors, image files, map, commit, and a failure at any of these steps
 * gives back a default, unsuccessful result.
 */
#include "asm/assembly.h"

#include <new>
#include <stdexcept>

#include "asm/pending_outputs.h"
#include "asm/precise_messages.h"
#include "asm/program_map.h"
#include "asm/program_survey.h"
#include "assembler/pass_sequence.h"
#include "assembler/source_assembly.h"
#include "os/paths.h"
#include "tools/format_writers.h"

namespace vorel2 {
namespace {

// An empty folder and "." both give the bare name, so a program named prog with the default output
// folder is written to prog.v, without a "./" in messages.
std::string in_folder(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder == ".") return name;
  return os::path_join(folder, name);
}

// A report that the run composed itself: its first line without the
// "ERROR - " or "EXECUTE FAILURE - " that begins it is the text, the lines
// after it, without their indentation, are the notes.
Diagnostic diagnostic_of_report(const std::string& report) {
  // For example, "ERROR - Bad name", a blank line and "        Use letters" give the text "Bad
  // name" and the one note "Use letters".
  Diagnostic diagnostic;
  std::size_t start = 0;
  while (start < report.size()) {
    std::size_t end = report.find('\n', start);
    // The last line may lack its LF; it then runs to the end of the report.
    if (end == std::string::npos) end = report.size();
    std::string line = report.substr(start, end - start);
    start = end + 1;
    std::size_t text = line.find_first_not_of(' ');
    // A line of spaces alone is dropped, so it becomes neither the text nor an empty note.
    if (text == std::string::npos) continue;
    line.erase(0, text);
    if (diagnostic.text.empty()) {
      for (std::string_view prefix : {"ERROR - ", "EXECUTE FAILURE - "}) {
        if (line.rfind(prefix, 0) == 0) line.erase(0, prefix.size());
      }
      diagnostic.text = line;
    } else {
      diagnostic.notes.push_back(line);
    }
  }
  return diagnostic;
}

// The texts end a message such as "cannot read the source: ", hence the lower case and the missing
// full stop. A code without a text of its own is shown by its number.
std::string reason_of(FatalCode code) {
  switch (code) {
    case FatalCode::kFileNotFound: return "no such file";
    case FatalCode::kPathNotFound: return "no such folder";
    case FatalCode::kPathFileAccessError:
    case FatalCode::kPermissionDenied: return "it is a folder, or access is refused";
    case FatalCode::kBadFileName: return "the system refuses the name";
    case FatalCode::kDiskFull: return "the disk is full";
    case FatalCode::kTooManyFiles: return "too many files are open";
    case FatalCode::kDeviceIoError:
    case FatalCode::kDiskNotReady:
    case FatalCode::kDiskMediaError: return "an input/output error";
    default: break;
  }
  return "fatal condition " + std::to_string(code_number(code));
}

// Statement errors as diagnostics; warnings from the resolved statements,
// those that count as errors as errors, which fail the run before any output
// is written.
class DiagnosticsObserver : public RunObserver {
 public:
  // Holds the options by reference, so they must outlive the observer.
  DiagnosticsObserver(const AssembleOptions& options)
      : options_(options), survey_(options.warnings, options.stack_depth) {}

  // The errors of every checking pass are shown together, by place.
  void statement_error(const StatementError& error) override { errors_.push_back(error); }
  // Called once the passes have returned, because errors of a later pass may belong to earlier
  // lines. The list is emptied so that a second call would not repeat them.
  void show_errors() {
    sort_by_place(errors_);
    for (const StatementError& error : errors_) emit(diagnostic_of(error));
    errors_.clear();
  }
  void statement_resolved(const CheckedStatement& statement) override { survey_.take(statement); }
  void checks_passed() override {
    // Until here the summary holds its default values; run() reads it after a successful run.
    summary_ = survey_.finish();
    // One diagnostic, filled again for each warning.
    Diagnostic warning;
    for (std::size_t i = 0; i < summary_.warning_count(); ++i) {
      summary_.warning(i, warning);
      // One such warning is enough to refuse the program, but the loop goes on, so the remaining
      // warnings are still shown.
      if (options_.warning_errors.contains(warning.warning)) {
        warning.severity = Severity::error;
        warning.warning_as_error = true;
        accepted_ = false;
      }
      emit(warning);
    }
  }
  bool program_accepted() override { return accepted_; }

  const ProgramSurvey& summary() const { return summary_; }

 private:
  void emit(const Diagnostic& diagnostic) const {
    // The sink is optional; without one, findings are dropped but still decide the result.
    if (options_.diagnostics) options_.diagnostics(diagnostic);
  }

  const AssembleOptions& options_;
  ProgramAnalysis survey_;
  ProgramSurvey summary_;
  // No warning that counts as an error.
  bool accepted_ = true;
  std::vector<StatementError> errors_;
};

// One vorel2-asm run of the passes on one source.
class Assembly {
 public:
  explicit Assembly(const AssembleOptions& options) : options_(options), observer_(options) {}

  AssembleResult run() {
    AssemblyRequest request;
    request.source_path = options_.source_path;
    request.source_text = options_.source_text;
    request.formatted_text = options_.formatted_text;
    request.source_name = os::file_name(options_.source_path);
    request.name = options_.name;
    // A format that is not selected gets an empty name here, which stands for an output that is
    // not written.
    request.outputs =
        OutputNames{output(OutputFormat::log), output(OutputFormat::coe), output(OutputFormat::vhd),
                    output(OutputFormat::v),   output(OutputFormat::m),   output(OutputFormat::fmt),
                    output(OutputFormat::hex), output(OutputFormat::dec)};
    request.template_dir = options_.template_dir;
    // The files this run would replace are listed as old files, along with the pass files and the
    // map below, so that results of an earlier run do not pass for those of this one.
    for (OutputFormat format : kAllOutputFormats) {
      if (options_.formats.contains(format)) request.old_files.push_back(output(format));
    }
    if (!options_.work_dir.empty()) {
      request.pass_files =
          PassFilePaths{work_file("pass1.dat"), work_file("pass2.dat"), work_file("pass3.dat"),
                        work_file("pass4.dat"), work_file("pass5.dat"), work_file("constant.txt"),
                        work_file("labels.txt")};
      const PassFilePaths& p = *request.pass_files;
      for (const std::string* file :
           {&p.pass1, &p.pass2, &p.pass3, &p.pass4, &p.pass5, &p.constants, &p.labels}) {
        request.old_files.push_back(*file);
      }
    }
    if (!options_.map_path.empty()) request.old_files.push_back(options_.map_path);
    request.console = options_.console;
    request.observer = &observer_;
    request.keep_errors = false;
    // The map file is made from the result's map, so a map path forces the map to be kept even if
    // the caller did not ask for it.
    request.keep_map = options_.keep_map || !options_.map_path.empty();
    request.check_past_faulty_statements = true;
    // The passes open their outputs through pending_, which ties these files to the commit at the
    // end. The lambda uses this object, which lives until run() returns.
    request.open_output = [this](const std::string& name) { return pending_.open(name); };
    AssemblyResult result = assemble_source(request);
    observer_.show_errors();
    // Image files are made from the finished words, so they need passes that succeeded. A failure
    // here is stored in the result and then reported like one of the passes.
    if (result.succeeded) result.fatal = write_image_files(result.memory);
    if (result.fatal) report_fatal(*result.fatal);
    // The order of the tests matters: the map joins the pending files before the commit, and the
    // commit is reached only when nothing before it failed.
    if (result.fatal || !result.succeeded || !write_map(result) || !commit_outputs()) return {};
    const ProgramSurvey& survey = observer_.summary();
    return {true, survey.instruction_count, survey.last_address, result.memory,
            std::move(result.map)};
  }

 private:
  // A selected output goes to the output folder; one that is not selected
  // is not written.
  std::string output(OutputFormat format) const {
    if (!options_.formats.contains(format)) return "";
    return in_folder(options_.output_dir, options_.name + "." + std::string(format_name(format)));
  }
  bool write_map(const AssemblyResult& result) {
    // No map asked for counts as success, so the commit still follows.
    if (options_.map_path.empty()) return true;
    try {
      TextWriter map = pending_.open(options_.map_path);
      map.write_text(
          program_map_json(result.map, result.memory, options_.name, options_.source_path));
      map.close();
      return true;
    } catch (const FatalError& error) {
      Diagnostic diagnostic;
      diagnostic.text =
          "cannot write the map '" + options_.map_path + "': " + reason_of(error.code);
      if (options_.diagnostics) options_.diagnostics(diagnostic);
      return false;
    }
  }

  std::string work_file(const std::string& name) const {
    return in_folder(options_.work_dir, name);
  }
  std::string template_file(const std::string& name) const {
    return template_path(options_.template_dir, name);
  }

  void report_fatal(const FatalReport& fatal) const {
    Diagnostic diagnostic;
    // A report composed by the run says more than its code, so it goes first. The memory codes are
    // tested before the stages, since running out of memory while reading the source would
    // otherwise read as a source that cannot be read.
    if (!fatal.report.empty()) {
      diagnostic = diagnostic_of_report(fatal.report);
    } else if (fatal.code == FatalCode::kInputPastEndOfFile) {
      // The same code means an empty template in a template stage and a source without statements
      // elsewhere.
      diagnostic.text = template_stage(fatal)
                            ? "the template '" + stage_template(fatal) + "' is empty"
                            : "the source holds no statement";
      if (!template_stage(fatal)) diagnostic.notes = {"it is empty, or holds only empty lines"};
    } else if (fatal.code == FatalCode::kOutOfMemory ||
               fatal.code == FatalCode::kOutOfStringSpace) {
      diagnostic.text = "out of memory";
    } else if (fatal.stage == FileStage::kSource) {
      diagnostic.text = "cannot read the source: " + reason_of(fatal.code);
    } else if (template_stage(fatal) && fatal.code == FatalCode::kFileNotFound) {
      diagnostic.text =
          "cannot read the template '" + stage_template(fatal) + "': " + reason_of(fatal.code);
    } else {
      diagnostic.text = "cannot write a file of the run: " + reason_of(fatal.code);
      // The failing file is not named, so the note gives the folders in play as places to look.
      std::string where = "the outputs go to '" + options_.output_dir + "'";
      if (!options_.work_dir.empty()) where += ", the pass files to '" + options_.work_dir + "'";
      diagnostic.notes = {where};
    }
    if (options_.diagnostics) options_.diagnostics(diagnostic);
  }

  // Passes 10 and 11 read no file, so in these stages only a template can
  // be the file at fault.
  static bool template_stage(const FatalReport& fatal) {
    return fatal.stage == FileStage::kCoefficientTemplate ||
           fatal.stage == FileStage::kVhdlTemplate || fatal.stage == FileStage::kVerilogTemplate;
  }
  // Meant for the three template stages; the default case stands for the Verilog one, so test
  // template_stage() first.
  std::string stage_template(const FatalReport& fatal) const {
    switch (fatal.stage) {
      case FileStage::kCoefficientTemplate: return template_file("ROM_form.coe");
      case FileStage::kVhdlTemplate: return template_file("ROM_form.vhd");
      default: return template_file("ROM_form.v");
    }
  }

  // The formats beyond the passes' come from the writers of vorel2-image
  // convert, so that both programs write the same bytes.
  std::optional<FatalReport> write_image_files(const ProgramMemory& memory) {
    try {
      for (OutputFormat format : kAllOutputFormats) {
        // Formats that the passes write themselves are skipped here; opening them again would
        // produce the same output twice.
        if (!options_.formats.contains(format) || !written_from_the_words(format)) continue;
        TextWriter out = pending_.open(output(format));
        write_plain_image(memory, *format_named(format_name(format)), options_.name, out);
        out.close();
      }
    } catch (const FatalError& error) {
      return report_of(error);
    }
    return std::nullopt;
  }

  // The whole run has succeeded: every output takes its place.
  bool commit_outputs() {
    // A failed commit is reported here, because run() has already passed its own check for fatal
    // conditions.
    try {
      pending_.commit();
      return true;
    } catch (const FatalError& error) {
      report_fatal(report_of(error));
      return false;
    }
  }

  static FatalReport report_of(const FatalError& error) {
    FatalReport fatal;
    fatal.code = error.code;
    fatal.file = error.file;
    // Errors caught in this class come after the passes. This stage is neither the source nor a
    // template, so an ordinary code such as a full disk is reported as a file that cannot be
    // written.
    fatal.stage = FileStage::kCleanup;
    fatal.report = error.report;
    return fatal;
  }

  const AssembleOptions& options_;
  // The new files of the outputs, which go unless the run succeeds.
  PendingOutputs pending_;
  DiagnosticsObserver observer_;
};

}  // namespace

// The temporary Assembly lives until run() has returned, so its reference to the options stays
// valid throughout.
AssembleResult assemble(const AssembleOptions& options) { return Assembly(options).run(); }

}  // namespace vorel2
