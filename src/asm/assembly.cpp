#include "asm/assembly.h"

#include <filesystem>
#include <new>
#include <stdexcept>

#include "asm/diagnostic_collector.h"
#include "asm/program_survey.h"
#include "listing/pass5_reformat_source.h"
#include "listing/pass6_assembler_log.h"
#include "assembler/run_assembler.h"
#include "model/run_state.h"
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

namespace fs = std::filesystem;

// The places of the statements, beside the pass files.
constexpr char kPlacesFile[] = "places.dat";
const char* const kWorkFiles[] = {"pass1.dat", "pass2.dat",    "pass3.dat",  "pass4.dat",
                                  "pass5.dat", "constant.txt", "labels.txt", kPlacesFile};

std::string in_folder(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder == ".") return name;
  return (fs::path(folder) / name).string();
}

// A report that the run composed itself: its first line without the
// "ERROR - " or "EXECUTE FAILURE - " that begins it is the text, the lines
// after it, without their indentation, are the notes.
Diagnostic diagnostic_of_report(const std::string& report) {
  Diagnostic diagnostic;
  std::size_t start = 0;
  while (start < report.size()) {
    std::size_t end = report.find('\n', start);
    if (end == std::string::npos) end = report.size();
    std::string line = report.substr(start, end - start);
    start = end + 1;
    std::size_t text = line.find_first_not_of(' ');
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

// One vorel2-asm run of the passes on one source.
class AsmRun {
 public:
  explicit AsmRun(const AssembleOptions& options)
      : options_(options),
        console_(TextWriter::capture(&captured_)),
        run_(console_),
        collector_(console_, captured_, options.console, in_folder(options.work_dir, kPlacesFile),
                   options.diagnostics) {
    run_.source_name = fs::path(options.source_path).filename().string();
    run_.output_base = options.name;
    run_.work_dir = options.work_dir;
    run_.template_dir = options.template_dir;
    run_.all_errors = true;
    run_.observer = &collector_;
    run_.names =
        OutputNames{output(OutputFormat::log), output(OutputFormat::coe), output(OutputFormat::vhd),
                    output(OutputFormat::v),   output(OutputFormat::m),   output(OutputFormat::fmt),
                    output(OutputFormat::hex), output(OutputFormat::dec)};
  }

  AssembleResult run() {
    bool succeeded = false;
    try {
      succeeded = assemble_source();
    } catch (const FatalError& error) {
      report_fatal(error);
    } catch (const std::bad_alloc&) {
      report_fatal(FatalError{FatalCode::kOutOfMemory});
    } catch (const std::length_error&) {
      report_fatal(FatalError{FatalCode::kOutOfStringSpace});
    }
    collector_.pass_console_on();
    if (!succeeded) return {};
    return {true, survey_.instruction_count, survey_.last_address, run_.memory};
  }

 private:
  // A selected output goes to the output folder; pass 5 and pass 6 write the
  // reformatted source and the log in any case, and pass 11 both dumps, so
  // an output that is not selected is written beside the pass files.
  std::string output(OutputFormat format) const {
    const std::string& folder =
        options_.formats.contains(format) ? options_.output_dir : options_.work_dir;
    return in_folder(folder, options_.name + "." + std::string(format_name(format)));
  }

  // True when every selected output was written.
  bool assemble_source() {
    write_banner(run_);
    run_.file_stage = FileStage::kSource;
    InputFile source = InputFile::open_for_reading(options_.source_path);
    remove_old_files();

    read_source(run_, source);
    check_statements(run_);
    if (run_.error_found) return failed();
    assign_addresses(run_);
    if (run_.error_found) return failed();
    resolve_operands(run_);
    if (run_.error_found) return failed();

    survey_ =
        survey_program(run_.work_file("pass4.dat"), run_.work_file(kPlacesFile), options_.warnings);
    for (const Diagnostic& warning : survey_.warnings) {
      if (options_.diagnostics) options_.diagnostics(warning);
    }
    write_reformatted_source(run_);
    write_assembler_log(run_);
    write_selected_memory_definitions();
    run_.console.write_line("");
    run_.console.write_line("VOREL2 successful.");
    finish_run(run_, true);
    return true;
  }

  bool failed() {
    finish_run(run_, false);
    return false;
  }

  // The outputs this run writes and its pass files, so that a failed run
  // leaves none of an earlier one behind; never the source or a template.
  void remove_old_files() {
    std::vector<std::string> files;
    for (OutputFormat format : kAllOutputFormats) {
      if (options_.formats.contains(format)) files.push_back(output(format));
    }
    for (const char* name : kWorkFiles) files.push_back(run_.work_file(name));
    std::vector<std::string> inputs = {options_.source_path};
    for (const std::string& name : options_.formats.template_names()) {
      inputs.push_back(run_.template_file(name));
    }
    refuse_outputs_that_are_inputs(files, inputs);
    run_.file_stage = FileStage::kCleanup;
    for (const std::string& file : files) os::delete_file(file);
  }

  void write_selected_memory_definitions() {
    const FormatSet& formats = options_.formats;
    if (formats.contains(OutputFormat::coe)) {
      run_.file_stage = FileStage::kCoefficientTemplate;
      write_coefficient_file(run_);
    }
    if (formats.contains(OutputFormat::vhd)) {
      run_.file_stage = FileStage::kVhdlTemplate;
      write_vhdl_definition(run_);
    }
    if (formats.contains(OutputFormat::v)) {
      run_.file_stage = FileStage::kVerilogTemplate;
      write_verilog_definition(run_);
    }
    if (formats.contains(OutputFormat::m)) write_matlab_file(run_);
    if (formats.contains(OutputFormat::hex) || formats.contains(OutputFormat::dec)) {
      write_memory_dumps(run_);
    }
  }

  void report_fatal(const FatalError& error) {
    Diagnostic diagnostic;
    if (!error.report.empty()) {
      diagnostic = diagnostic_of_report(error.report);
    } else if (error.code == FatalCode::kInputPastEndOfFile) {
      diagnostic.text = template_stage() ? "the template '" + stage_template() + "' is empty"
                                         : "the source holds no statement";
      if (!template_stage()) diagnostic.notes = {"it is empty, or holds only empty lines"};
    } else if (error.code == FatalCode::kOutOfMemory ||
               error.code == FatalCode::kOutOfStringSpace) {
      diagnostic.text = "out of memory";
    } else if (run_.file_stage == FileStage::kSource) {
      diagnostic.text = "cannot read the source: " + reason_of(error.code);
    } else if (template_stage() && error.code == FatalCode::kFileNotFound) {
      diagnostic.text =
          "cannot read the template '" + stage_template() + "': " + reason_of(error.code);
    } else {
      diagnostic.text = "cannot write a file of the run: " + reason_of(error.code);
      diagnostic.notes = {"the outputs go to '" + options_.output_dir + "', the pass files to '" +
                          options_.work_dir + "'"};
    }
    if (options_.diagnostics) options_.diagnostics(diagnostic);
  }

  // Passes 10 and 11 read no file, so in these stages only a template can
  // be the file at fault.
  bool template_stage() const {
    return run_.file_stage == FileStage::kCoefficientTemplate ||
           run_.file_stage == FileStage::kVhdlTemplate ||
           run_.file_stage == FileStage::kVerilogTemplate;
  }
  std::string stage_template() const {
    switch (run_.file_stage) {
      case FileStage::kCoefficientTemplate: return run_.template_file("ROM_form.coe");
      case FileStage::kVhdlTemplate: return run_.template_file("ROM_form.vhd");
      default: return run_.template_file("ROM_form.v");
    }
  }

  const AssembleOptions& options_;
  std::string captured_;
  TextWriter console_;
  RunState run_;
  DiagnosticCollector collector_;
  ProgramSurvey survey_;
};

}  // namespace

AssembleResult assemble(const AssembleOptions& options) { return AsmRun(options).run(); }

}  // namespace vorel2
