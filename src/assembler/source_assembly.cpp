#include "assembler/source_assembly.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "assembler/pass_sequence.h"
#include "assembler/run_assembler.h"

namespace vorel2 {
namespace {

std::string file_name_of(const std::string& path) {
  std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Collects the errors for the result and passes every finding on.
class ErrorList : public RunObserver {
 public:
  ErrorList(const AssemblyRequest& request, std::vector<StatementError>& errors)
      : request_(request), errors_(errors) {}

  void statement_error(const StatementError& error) override {
    if (request_.keep_errors) errors_.push_back(error);
    if (request_.observer != nullptr) request_.observer->statement_error(error);
  }
  void statement_resolved(const CheckedStatement& statement) override {
    if (request_.observer != nullptr) request_.observer->statement_resolved(statement);
  }
  void checks_passed() override {
    if (request_.observer != nullptr) request_.observer->checks_passed();
  }
  bool program_accepted() override {
    return request_.observer == nullptr || request_.observer->program_accepted();
  }

 private:
  const AssemblyRequest& request_;
  std::vector<StatementError>& errors_;
};

RunPlan plan_for(const AssemblyRequest& request) {
  RunPlan plan;
  plan.source_path = request.source_path;
  plan.template_dir = request.template_dir;
  plan.source_text = request.source_text;
  plan.formatted_text = request.formatted_text;
  plan.old_files = request.old_files;
  plan.inputs = {request.source_path};
  const OutputNames& n = request.outputs;
  const std::string templates[] = {n.coe_name.empty() ? "" : "ROM_form.coe",
                                   n.vhd_name.empty() ? "" : "ROM_form.vhd",
                                   n.v_name.empty() ? "" : "ROM_form.v"};
  for (const std::string& name : templates) {
    if (name.empty()) continue;
    plan.inputs.push_back(template_path(request.template_dir, name));
  }
  if (request.pass_files) {
    plan.pass_files = *request.pass_files;
    plan.write_pass_files = true;
  }
  plan.go_on_after_errors = request.go_on_after_errors;
  plan.check_past_faulty_statements =
      request.go_on_after_errors && request.check_past_faulty_statements;
  plan.console_in_pass_order = request.console != nullptr;
  return plan;
}

}  // namespace

void sort_by_place(std::vector<StatementError>& errors) {
  std::stable_sort(errors.begin(), errors.end(),
                   [](const StatementError& a, const StatementError& b) {
                     if (a.place.line != b.place.line) return a.place.line < b.place.line;
                     return blamed_place(a).column < blamed_place(b).column;
                   });
}

FatalReport fatal_report(const FatalError& error, const RunState& run) {
  FatalReport report;
  report.code = error.code;
  report.file = error.file;
  report.stage = run.file_stage;
  report.report = error.report;
  if (!error.template_name.empty()) {
    report.template_fault =
        TemplateFault{error.template_name, error.template_line, error.template_fault};
  }
  return report;
}

AssemblyResult assemble_source(const AssemblyRequest& request) {
  AssemblyResult result;
  TextWriter nowhere = TextWriter::discard();
  TextWriter& console = request.console != nullptr ? *request.console : nowhere;
  RunState run(console);
  run.source_name =
      request.source_name.empty() ? file_name_of(request.source_path) : request.source_name;
  run.output_base = request.name;
  run.names = request.outputs;
  run.open_output = request.open_output;
  ErrorList errors(request, result.errors);
  run.observer = &errors;
  run.map = request.keep_map ? &result.map : nullptr;
  try {
    if (request.console != nullptr) write_banner(run);
    result.succeeded = run_passes(run, plan_for(request));
    if (result.succeeded) {
      run.console.write_line("");
      run.console.write_line("VOREL2 successful.");
    }
    finish_run(run, result.succeeded);
  } catch (const FatalError& error) {
    // A reader that has gone, or a signal, ends the program, not the run.
    if (error.cause != StopCause::kNone) throw;
    result.fatal = fatal_report(error, run);
  } catch (const std::bad_alloc&) {
    result.fatal = fatal_report(FatalError{FatalCode::kOutOfMemory}, run);
  } catch (const std::length_error&) {
    result.fatal = fatal_report(FatalError{FatalCode::kOutOfStringSpace}, run);
  }
  if (result.fatal) result.succeeded = false;
  if (request.check_past_faulty_statements) sort_by_place(result.errors);
  if (!result.succeeded) {
    result.map = ProgramMap{};
  } else {
    result.memory = run.memory;
  }
  return result;
}

}  // namespace vorel2
