/*
 * Takes one command line from parsing to exit status. Help, version, a bad name and clashing
 * sources are settled before the first source is touched. Each source then gets its own SourceRun,
 * which checks the name, finds the templates, makes the folders and hands the assembler its
 * options with a callback for diagnostics. Faults that SourceRun finds itself go through the same
 * printer as the assembler's diagnostics. A source whose run returns false turns the exit status
 * to 1, and the sources after it are still assembled.
 */
#include "asm/run_vorel2_asm.h"

#include <map>

#include "asm/assembly.h"
#include "asm/command_line.h"
#include "asm/diagnostic_printer.h"
#include "asm/help_text.h"
#include "asm/output_folder.h"
#include "asm/program_name.h"
#include "asm/source_line_lookup.h"
#include "asm/summary_line.h"
#include "os/paths.h"
#include "tools/program_messages.h"
#include "tools/template_search.h"

namespace vorel2 {
namespace {

constexpr int kUsageStatus = 2;

int usage_error(TextWriter& err, const std::string& message) {
  err.write_text(usage_error_text("vorel2-asm", message));
  return kUsageStatus;
}

// Folds ASCII letters only and leaves other bytes as they are, so the result does not depend on
// the locale.
std::string lower_case_name(std::string name) {
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

// Outputs of two sources would overwrite each other when their names differ
// only in letter case: VHDL ignores case, and so do some file systems.
std::string clashing_sources(const std::vector<std::string>& sources) {
  std::map<std::string, std::string> first_by_name;
  for (const std::string& source : sources) {
    std::string name = default_program_name(source);
    // emplace leaves an existing entry alone, so on a clash it->second is still the earlier
    // source. The names Pwm and pwm both get the key pwm, and the message shows the later one in
    // its own spelling.
    auto [it, inserted] = first_by_name.emplace(lower_case_name(name), source);
    if (!inserted) {
      return "the sources '" + it->second + "' and '" + source + "' have the same base name '" +
             name + "'; assemble them in separate runs";
    }
  }
  return "";
}

// The assembly of one source with the settings of the command line.
class SourceRun {
 public:
  // printer_ must be initialised last: diagnostics_format() reads command_line_ and environment_,
  // and the printer is given lines_. Members are set up in their order of declaration, not in the
  // order of this list.
  SourceRun(const CommandLine& command_line, const AsmEnvironment& environment,
            const std::string& source, TextWriter& out, TextWriter& err)
      : command_line_(command_line),
        environment_(environment),
        source_(source),
        out_(out),
        err_(err),
        lines_(source),
        printer_(diagnostics_format(), source, lines_, err) {}

  // True when every selected output was written.
  bool run() {
    std::string name = command_line_.name ? *command_line_.name : default_program_name(source_);
    NameFault name_fault = program_name_fault(name, command_line_.formats);
    if (!name_fault.reason.empty()) {
      return file_error(
          "cannot take the name '" + name + "' for " + name_fault.role + ": " + name_fault.reason,
          {"give another name with --name NAME"});
    }
    // A mere name check ends here, before templates are looked for or a folder is made.
    if (command_line_.check_name) return true;
    std::string fault;
    // A source that cannot be read is reported as such by the passes, which
    // then need no template.
    std::optional<std::string> templates =
        source_readable() ? find_template_folder() : std::optional<std::string>("");
    // No value means the search failed and has already reported it; an empty text means the source
    // could not be read, and the run goes on.
    if (!templates) return false;
    // Made only after the template search, so a run that fails there leaves no new output folder
    // behind.
    fault = ensure_folder(command_line_.output_dir);
    if (!fault.empty()) return file_error(fault, {});

    AssembleOptions options = options_for(name, *templates);
    if (!choose_work_folder(options)) return false;

    AssembleResult result = assemble(options);
    if (result.succeeded && command_line_.verbosity != Verbosity::quiet) {
      err_.flush();  // the warnings before the summary
      out_.write_line(summary_line(source_, result));
    }
    return result.succeeded;
  }

 private:
  AssembleOptions options_for(const std::string& name, const std::string& templates) {
    AssembleOptions options;
    options.source_path = source_;
    options.name = name;
    options.output_dir = command_line_.output_dir;
    options.template_dir = templates;
    options.formats = command_line_.formats;
    if (command_line_.map_path) options.map_path = *command_line_.map_path;
    options.keep_map = false;  // only --map writes it
    options.warnings = command_line_.warnings;
    options.warning_errors = command_line_.warning_errors;
    options.stack_depth = command_line_.stack_depth;
    options.console = command_line_.verbosity == Verbosity::verbose ? &out_ : nullptr;
    // The console text of -v comes first, so a diagnostic follows the pass
    // that found it also on a terminal that shows both streams. Without -v
    // nothing reaches standard output before the summary line, so the
    // diagnostics gather in their buffer and go out in few writes.
    const bool interleaved = options.console != nullptr;
    // The callback holds this, so it may be called only while the SourceRun lives; run() calls
    // assemble() within that time. The flag is captured by value because the local is gone once
    // the options are returned.
    options.diagnostics = [this, interleaved](const Diagnostic& diagnostic) {
      out_.flush();
      printer_.print(diagnostic);
      if (interleaved) err_.flush();
    };
    return options;
  }

  // DIR/NAME.work/ with --keep-intermediate; otherwise the passes need no
  // folder of their own.
  bool choose_work_folder(AssembleOptions& options) {
    if (!command_line_.keep_intermediate) return true;
    options.work_dir = os::path_join(command_line_.output_dir, options.name + ".work");
    std::string fault = ensure_folder(options.work_dir);
    if (fault.empty()) return true;
    return file_error(fault, {});
  }

  // A format given on the command line wins over the one the environment suggests.
  DiagnosticsFormat diagnostics_format() const {
    if (command_line_.diagnostics_format) return *command_line_.diagnostics_format;
    return environment_.github_actions ? DiagnosticsFormat::github : DiagnosticsFormat::gcc;
  }

  bool source_readable() const {
    try {
      InputFile file = InputFile::open_for_reading(source_);
      file.close();
      return true;
    } catch (const FatalError& error) {
      // Only an error without a stop cause counts as unreadable; any other goes on to the caller.
      if (error.cause != StopCause::kNone) throw;
      return false;
    }
  }

  // The result is always false, so a caller can report and fail in one statement.
  bool file_error(const std::string& text, std::vector<std::string> notes) {
    Diagnostic diagnostic;
    diagnostic.text = text;
    diagnostic.notes = std::move(notes);
    printer_.print(diagnostic);
    return false;
  }

  std::optional<std::string> find_template_folder() {
    TemplateQuery query;
    query.needed = command_line_.formats.template_names();
    query.given = command_line_.template_dir;
    query.source_path = source_;
    query.variable = environment_.templates_variable;
    // Calling an empty std::function would throw, so it is tested first. The path is not looked up
    // either when -T was given or when the formats need no template.
    if (!query.given && !query.needed.empty() && environment_.executable_path)
      query.executable_path = environment_.executable_path();
    TemplateSearch search = find_templates(query, os::is_regular_file);
    if (search.folder) return search.folder;

    std::vector<std::string> notes;
    for (const TemplatePlace& place : search.searched) {
      std::string missing;
      for (const std::string& name : place.missing) missing += (missing.empty() ? "" : ", ") + name;
      notes.push_back("searched '" + place.folder + "' (" + place.reason + "): " + missing +
                      " missing");
    }
    // Whoever gave -T already knows the option, so the hint is left out then.
    if (!command_line_.template_dir) {
      notes.push_back(
          "give the template folder with -T DIR, or leave coe, vhd and v out of --formats");
    }
    std::string needed;
    for (const std::string& name : query.needed) needed += (needed.empty() ? "" : ", ") + name;
    file_error("cannot find the templates this run needs: " + needed, notes);
    return std::nullopt;
  }

  const CommandLine& command_line_;
  const AsmEnvironment& environment_;
  const std::string& source_;
  TextWriter& out_;
  TextWriter& err_;
  SourceLineLookup lines_;
  DiagnosticPrinter printer_;
};

}  // namespace

int run_vorel2_asm(const std::vector<std::string>& args, const AsmEnvironment& environment,
                   TextWriter& out, TextWriter& err) {
  ParsedCommandLine parsed = parse_command_line(args);
  if (!parsed.usage_error.empty()) return usage_error(err, parsed.usage_error);
  const CommandLine& command_line = parsed.command_line;
  if (command_line.help) {
    out.write_text(asm_help_text());
    return 0;
  }
  if (command_line.version) {
    out.write_line(version_line("vorel2-asm"));
    return 0;
  }
  if (command_line.name) {
    // Checked before any source is run, so a bad --name ends with status 2; the same fault met in
    // run() would count as a failed source and give 1.
    NameFault fault = program_name_fault(*command_line.name, command_line.formats);
    if (!fault.reason.empty()) return usage_error(err, "invalid --name: " + fault.reason);
  }
  std::string clash = clashing_sources(command_line.sources);
  if (!clash.empty()) return usage_error(err, clash);

  bool all_succeeded = true;
  for (const std::string& source : command_line.sources) {
    if (!SourceRun(command_line, environment, source, out, err).run()) all_succeeded = false;
    // Both streams are emptied before the next source starts, standard output first.
    out.flush();
    err.flush();
  }
  return all_succeeded ? 0 : 1;
}

}  // namespace vorel2
