#include "assembler/run_assembler.h"

#include <algorithm>
#include <new>
#include <optional>
#include <stdexcept>

#include "assembler/fatal_error_report.h"
#include "assembler/pass_sequence.h"
#include "base/text.h"
#include "model/run_state.h"

namespace vorel2 {
namespace {

const char* const kTemplateNames[] = {"ROM_form.coe", "ROM_form.vhd", "ROM_form.v"};

void write_usage(TextWriter& console) {
  for (const char* line : {"  Program usage....", "", "  vorel2 <filename>[.dvl]", "", "    where",
                           "", "      <filename> should be 8 alpha-numerical characters or less.",
                           "      [.dvl] file extention is optional on command line but must",
                           "      be used to specify the file type."}) {
    console.write_line(line);
  }
}

std::string source_name_for(const std::string& command_tail) {
  std::string name = trim_blanks(lower_case(command_tail));
  if (name.size() < 4 || name.compare(name.size() - 4, 4, ".dvl") != 0) name += ".dvl";
  return name;
}

void form_output_names(RunState& run) {
  run.output_base = run.source_name.substr(0, run.source_name.size() - 4);
  const std::string& base = run.output_base;
  run.names = OutputNames{base + ".log", base + ".coe", base + ".vhd", base + ".v",
                          base + ".m",   base + ".fmt", base + ".hex", base + ".dec"};
}

// The files of an earlier run, in the order they are removed.
std::vector<std::string> old_files(const RunState& run) {
  const OutputNames& n = run.names;
  return {"pass1.dat",    "pass2.dat",  "pass3.dat", "pass4.dat", "pass5.dat",
          "constant.txt", "labels.txt", n.log_name,  n.coe_name,  n.fmt_name,
          n.hex_name,     n.dec_name,   n.vhd_name,  n.v_name,    n.m_name};
}

// vorel2's plan: the PassFiles in the working directory, each read back by
// the pass after it; every output; the run stops at the first fault.
RunPlan vorel2_plan(const RunState& run) {
  RunPlan plan;
  plan.source_path = run.source_name;
  plan.old_files = old_files(run);
  plan.inputs = {run.source_name};
  plan.inputs.insert(plan.inputs.end(), std::begin(kTemplateNames), std::end(kTemplateNames));
  plan.pass_files = {"pass1.dat", "pass2.dat",    "pass3.dat", "pass4.dat",
                     "pass5.dat", "constant.txt", "labels.txt"};
  plan.read_pass_files = true;
  return plan;
}

// Everything after the usage test; returns the exit status of a run that
// ends in an orderly way.
int assemble(RunState& run, const std::string& command_tail) {
  run.source_name = source_name_for(command_tail);
  form_output_names(run);
  if (!run_passes(run, vorel2_plan(run))) return finish_run(run, false);
  run.console.write_line("");
  run.console.write_line("VOREL2 successful.");
  return finish_run(run, true);
}

int start_and_assemble(RunState& run, const std::string& raw_tail) {
  // An in-process caller may hand the tail as typed; the command line layer
  // has already removed its leading blanks.
  std::string command_tail =
      raw_tail.substr(std::min(raw_tail.size(), raw_tail.find_first_not_of(' ')));
  if (command_tail == "--version") {
    run.console.write_line("vorel2 " + run.version_text);
    return 0;
  }
  run.console.clear_terminal();
  write_banner(run);
  // "--help" asks for the usage text on purpose, so it is no usage error.
  const bool help = command_tail == "--help";
  if (command_tail.empty() || help) {
    write_usage(run.console);
    finish_run(run, false);
    return help ? 0 : kUsageStatus;
  }
  return assemble(run, command_tail);
}

}  // namespace

void write_banner(RunState& run) {
  run.console.write_line("VOREL2  v" + run.version_text + ".      VOREL2 assembler project, 2026");
  run.console.write_line("");
  run.console.write_line("The assembler for VOREL2 Programmable State Machine");
  run.console.write_line("");
}

int finish_run(RunState& run, bool successful) {
  if (run.error_found) {
    run.console.write_line("");
    run.console.write_line("Please correct and try again.");
  }
  run.console.write_line("");
  run.console.write_line("VOREL2 complete.");
  run.console.write_line("");
  return successful ? kSuccessStatus : kFailureStatus;
}

int run_assembler(const std::string& command_tail, TextWriter& console) {
  RunState run(console);
  int status;
  try {
    status = start_and_assemble(run, command_tail);
  } catch (const FatalError& error) {
    status = on_fatal_error(run, error);
  } catch (const std::bad_alloc&) {
    status = on_fatal_error(run, FatalError{FatalCode::kOutOfMemory});
  } catch (const std::length_error&) {
    status = on_fatal_error(run, FatalError{FatalCode::kOutOfStringSpace});
  }
  try {
    console.flush();
  } catch (const FatalError&) {
    // The console itself is gone; the status still tells the caller.
  }
  return status;
}

std::string command_tail(const std::vector<std::string>& arguments) {
  std::string tail;
  for (const std::string& argument : arguments) {
    if (&argument != &arguments.front()) tail.push_back(' ');
    tail.append(argument);
  }
  std::size_t first = tail.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : tail.substr(first);
}

}  // namespace vorel2
