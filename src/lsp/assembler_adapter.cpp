// The one place where the server meets the assembler: the document's text is
// assembled in memory, as vorel2-asm assembles a file, with every check and
// warning on; the findings arrive as values. The reformatted source is the
// one output, written into a private folder and read back, until the
// assembler hands it over in memory as well.
#include <cctype>

#include "asm/assembly.h"
#include "asm/work_folders.h"
#include "lsp/program_analysis.h"
#include "os/fatal_code.h"
#include "os/os.h"

namespace vorel2::lsp {
namespace {

// The program's name in the run: never the document's file name, which is
// no concern of the document's checks.
constexpr char kProgramName[] = "program";

// The kind of an error: the words of its text before the first ':' or
// quote, lower case and joined by '-' ("Invalid register name: x" gives
// invalid-register-name).
std::string error_kind(std::string_view text) {
  std::string kind;
  for (char c : text) {
    if (c == ':' || c == '\'' || c == '"') break;
    if (std::isalnum(static_cast<unsigned char>(c))) {
      kind += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!kind.empty() && kind.back() != '-') {
      kind += '-';
    }
  }
  while (!kind.empty() && kind.back() == '-') kind.pop_back();
  return kind.empty() ? "error" : kind;
}

Finding finding_of(const Diagnostic& diagnostic) {
  Finding finding;
  finding.error = diagnostic.severity == Severity::error;
  finding.line = diagnostic.line - 1;
  finding.column = diagnostic.column > 0 ? diagnostic.column - 1 : 0;
  finding.width = diagnostic.width;
  finding.text = diagnostic.text;
  finding.notes = diagnostic.notes;
  finding.code =
      finding.error ? error_kind(diagnostic.text) : std::string(warning_name(diagnostic.warning));
  return finding;
}

std::string read_file(const std::string& path) {
  os::FileHandle file = os::open_for_reading(path);
  std::string text;
  char chunk[65536];
  try {
    while (std::size_t got = os::read(file, chunk, sizeof chunk)) text.append(chunk, got);
  } catch (...) {
    os::close_quietly(file);
    throw;
  }
  os::close(file);
  return text;
}

}  // namespace

struct Assembler::Workspace {
  PrivateFolder folder;
};

Assembler::Assembler() {
  std::string fault;
  if (std::optional<PrivateFolder> folder = PrivateFolder::create(fault)) {
    workspace_ = std::make_unique<Workspace>(Workspace{std::move(*folder)});
  } else {
    workspace_fault_ = fault;
  }
}

Assembler::~Assembler() = default;

ProgramAnalysis Assembler::analyse(const std::string& text) {
  ProgramAnalysis analysis;
  analysis.scan = scan_source(text);
  if (workspace_ == nullptr) {
    analysis.findings.push_back({true, -1, 0, 0, *workspace_fault_, {}, "environment"});
    return analysis;
  }
  const std::string& folder = workspace_->folder.path();
  AssembleOptions options;
  options.source_path = std::string(kProgramName) + ".dvl";
  options.source_text = &text;
  options.name = kProgramName;
  options.output_dir = folder;
  options.template_dir = folder;
  options.formats = FormatSet::none();
  options.formats.insert(OutputFormat::fmt);
  options.diagnostics = [&](const Diagnostic& diagnostic) {
    analysis.findings.push_back(finding_of(diagnostic));
  };
  AssembleResult result = assemble(options);
  analysis.assembles = result.succeeded;
  if (result.succeeded) {
    analysis.memory = result.memory;
    try {
      analysis.formatted = read_file(folder + "/" + kProgramName + ".fmt");
    } catch (const FatalError&) {
      analysis.formatted.clear();
    }
  }
  return analysis;
}

}  // namespace vorel2::lsp
