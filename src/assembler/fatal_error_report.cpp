/*
 * Turns a fatal error into console text and an exit status. A report carried by the error is
 * printed as it stands; otherwise the error code picks the message, and for a missing file the
 * stage in RunState picks it. There are two ways out: some errors end through finish_run, while
 * storage, range and unexpected errors return kFailureStatus directly. The error code alone does
 * not say which file was missing, so the stage must be current when a file is opened.
 */
#include "assembler/fatal_error_report.h"

#include <initializer_list>

#include "assembler/run_assembler.h"

namespace vorel2 {
namespace {

// Each entry becomes one console line, and an empty string gives a blank one. The pointers are
// used only during the call, so nothing is copied.
void write_lines(TextWriter& console, std::initializer_list<const char*> lines) {
  for (const char* line : lines) console.write_line(line);
}

// Shared by the two storage errors, whose first line alone differs; the indent lines the text up
// under that line.
void write_storage_explanation(TextWriter& console) {
  write_lines(console, {"                  This is unlikely to reflect the memory capacity",
                        "                  of your machine, but more likely the limits of",
                        "                  this simple program.",
                        "                  Please try to reduce the size of your DVL file",
                        "                  by using shorter comments and labels."});
}

// The last resort for codes without a message of their own. It prints the number first, so that a
// user's report can name the error.
void write_unexpected_error(TextWriter& console, FatalCode code) {
  console.write_text("err number = ");
  console.write_number_line(code_number(code));
  write_lines(console, {"Unexpected Error!", "", "    Your DVL file would be a useful test case,",
                        "    so please consider sending it and VOREL2 version details to:- ", "",
                        "         The VOREL2 maintainers", "         VOREL2 assembler project", "",
                        "         email: vorel2-maintainers@example.org", ""});
}

// Written in three pieces to put the name between the quotes on a single line; the caller writes
// the blank line before it.
void write_source_name_line(RunState& run) {
  run.console.write_text("ERROR - The input file specified was '");
  run.console.write_text(run.source_name);
  run.console.write_line("'.");
}

// A missing file by file stage. Returns false when the stage has no message, which
// only happens for a PassFile that vanished while the run was using it.
bool write_missing_file(RunState& run) {
  TextWriter& console = run.console;
  // The stage decides which file is named, not the error. A new stage that opens a file needs a
  // case here, or its missing file is reported as an unexpected error.
  switch (run.file_stage) {
    case FileStage::kSource:
      console.write_line("");
      console.write_text("ERROR - Could not locate program file called '");
      console.write_text(run.source_name);
      console.write_line("'.");
      write_lines(console, {"        Please check that the DVL file is avaialble to VOREL2.", ""});
      return true;
    case FileStage::kCoefficientTemplate:
      write_lines(console, {"", "ERROR - Could not locate file called 'ROM_form.coe'.",
                            "        Please make this file avaialble to VOREL2.",
                            "        ROM_form.coe is used to define the header",
                            "        information for a Brenmar coefficient file.", ""});
      return true;
    case FileStage::kVhdlTemplate:
      write_lines(console, {"", "ERROR - Could not locate file called 'ROM_form.vhd'.",
                            "        Please make this file available to VOREL2.",
                            "        ROM_form.vhd is used to define the program",
                            "        memory in VHDL. It can be used for synthesis",
                            "        and simulation.", ""});
      return true;
    case FileStage::kVerilogTemplate:
      write_lines(console, {"", "ERROR - Could not locate file called 'ROM_form.v'.",
                            "        Please make this file available to VOREL2.",
                            "        ROM_form.v is used to define the program",
                            "        memory in Verilog. It can be used for synthesis",
                            "        and simulation.", ""});
      return true;
    // Has no text of its own, so the function returns false and has written nothing by then.
    case FileStage::kCleanup: break;
  }
  return false;
}

}  // namespace

int on_fatal_error(RunState& run, const FatalError& error) {
  TextWriter& console = run.console;
  // A ready report wins over the code, so none of the cases below are looked at, even for a code
  // that has its own message.
  if (!error.report.empty()) {
    console.write_line("");
    console.write_text(error.report);
    return finish_run(run, false);
  }
  switch (error.code) {
    // Both codes share one case and differ only in the headline. This path returns the status
    // directly and does not go through finish_run.
    case FatalCode::kOutOfMemory:
    case FatalCode::kOutOfStringSpace:
      console.write_line("");
      console.write_line(error.code == FatalCode::kOutOfMemory
                             ? "EXECUTE FAILURE - VOREL2 Out of memory."
                             : "EXECUTE FAILURE - VOREL2 Out of string space.");
      write_storage_explanation(console);
      return kFailureStatus;
    case FatalCode::kIndexOutOfRange:
      write_lines(console, {"", "EXECUTE FAILURE - VOREL2 Operation out of limits.",
                            "                  You have encountered an unexpected problem."});
      return kFailureStatus;
    case FatalCode::kFileNotFound:
      // A missing file during the clean-up never reaches here: the clean-up
      // passes over it.
      if (write_missing_file(run)) return finish_run(run, false);
      // Reached when the stage had no message; control leaves the switch and the error is shown as
      // an unexpected one.
      break;
    case FatalCode::kBadFileName:
      // The blank line comes first here because write_source_name_line does not write one.
      console.write_line("");
      write_source_name_line(run);
      write_lines(console, {"        This name does not conform with the format supported.",
                            "        Please rename your file to have 8 characters only,",
                            "        followed by the '.dvl' extension."});
      return finish_run(run, false);
    case FatalCode::kPathFileAccessError:
      write_lines(console, {"", "ERROR - This error was probably caused during an attempt to",
                            "        specify to run the program with either the executable",
                            "        or the DVL file in a remote location or network drive.",
                            "        Please place all files in a working directory and",
                            "        execute locally."});
      return finish_run(run, false);
    case FatalCode::kPathNotFound:
      console.write_line("");
      write_source_name_line(run);
      write_lines(console, {"        This error was probably caused during an attempt to",
                            "        specify a file located in a remote directory. Although",
                            "        simple path specifications can be used, please avoid",
                            "        the use of environment variables and be aware that all",
                            "        directory names must be 8 character or less."});
      return finish_run(run, false);
    // Codes without a case join the unmatched missing file below the switch.
    default: break;
  }
  // Only paths that have printed no message get here, so the user sees one explanation and not
  // two.
  write_unexpected_error(console, error.code);
  return kFailureStatus;
}

}  // namespace vorel2
