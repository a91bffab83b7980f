#include "sim/dvl_program.h"

#include <cctype>
#include <filesystem>

#include "asm/assembly.h"
#include "asm/diagnostic_printer.h"
#include "asm/source_lines.h"
#include "asm/statement_places.h"
#include "asm/work_folders.h"
#include "base/text.h"
#include "isa/decoder.h"
#include "isa/instruction_set.h"
#include "model/statement_record.h"
#include "sim/program.h"
#include "sim/text_lines.h"

namespace vorel2::sim {
namespace {

// The outputs in the private folder are named after this, whatever the
// source is called: no name of the user's has to make a legal file name.
constexpr const char* kName = "program";
// The log's header lines before its first statement line.
constexpr std::size_t kLogHeaderLines = 6;

std::string in_folder(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

// The log has one statement line per record of the passes, in order, and the
// places file one place per record, so the two are read side by side: an
// instruction's line in the log gives its address, its place the source line.
void take_source_lines(const std::string& folder, const std::string& path, const Program& program,
                       SourceLines& lines) {
  TextLines log(InputFile::open_for_reading(in_folder(folder, std::string(kName) + ".log")));
  InputFile places = InputFile::open_for_reading(in_folder(folder, "places.dat"));
  vorel2::SourceLines source(path);
  std::string line;
  while (log.next(line)) {
    if (log.number() <= kLogHeaderLines) continue;
    std::optional<StatementPlace> place = read_place(places);
    if (!place) break;
    if (line.size() < 11) continue;
    const std::string address = line.substr(1, 3);
    const std::string code = line.size() >= 11 ? line.substr(6, 5) : std::string();
    if (code.empty() || !all_hex_digits(address) || !all_hex_digits(code)) continue;
    const auto a = static_cast<std::size_t>(std::stoul(address, nullptr, 16));
    if (a >= Program::kWords || program.word(a) != std::stoul(code, nullptr, 16)) continue;
    if (std::optional<std::string> text = source.line(place->line))
      lines.set(a, trim_blanks(*text));
  }
}

unsigned hex_value(std::string_view text) {
  unsigned value = 0;
  for (char c : text) {
    const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!is_hex_digit(u)) return 0;
    value = value * 16 + static_cast<unsigned>(u <= '9' ? u - '0' : u - 'A' + 10);
  }
  return value;
}

// The records of pass 4 hold every statement with its address and resolved
// operands, and the places file the physical line of each, in the same
// order: walked side by side they give each instruction's line, the labels,
// the constants, and the register names as NAMEREG changes them.
void take_debug_info(const std::string& folder, const std::string& path, const Program& program,
                     DebugInfo& info) {
  info.source_path = path;
  InputFile records = InputFile::open_for_reading(in_folder(folder, "pass4.dat"));
  InputFile places = InputFile::open_for_reading(in_folder(folder, "places.dat"));
  RegisterNames names = default_register_names();
  StatementRecord r;
  while (!records.at_end()) {
    read_record(records, PassLayout::kPass4, r);
    std::optional<StatementPlace> place = read_place(places);
    if (!place) break;
    const auto address = static_cast<std::uint16_t>(hex_value(r.address) & 0x3FF);
    if (!r.label.empty()) info.labels.push_back({r.label, address, place->line});
    if (r.instruction == "CONSTANT") {
      info.constants.push_back({r.operand1, hex_value(r.operand2) & 0xFF, place->line});
    } else if (r.instruction == "NAMEREG") {
      const unsigned n = hex_value(std::string_view(r.op1_value).substr(1));
      if (n < names.size()) names[n] = r.op2_value;
    } else if (find_instruction(r.instruction) != nullptr && decode_word(program.word(address))) {
      info.add_instruction(address, place->line, names);
    }
  }
}

}  // namespace

bool is_dvl_name(const std::string& name) {
  return name.size() >= 4 && lower_case(name.substr(name.size() - 4)) == ".dvl";
}

std::optional<ProgramMemory> assemble_dvl(const std::string& path, DiagnosticsFormat format,
                                          TextWriter& err, SourceLines* lines, DebugInfo* info) {
  vorel2::SourceLines source(path);
  DiagnosticPrinter printer(
      format, path, [&source](int line) { return source.line(line); }, err);
  std::string fault;
  std::optional<PrivateFolder> folder = PrivateFolder::create(fault);
  if (!folder) {
    Diagnostic diagnostic;
    diagnostic.text = fault;
    printer.print(diagnostic);
    return std::nullopt;
  }
  AssembleOptions options;
  options.source_path = path;
  options.name = kName;
  options.output_dir = folder->path();
  options.work_dir = folder->path();
  options.formats = FormatSet::none();
  options.diagnostics = [&printer](const Diagnostic& diagnostic) { printer.print(diagnostic); };
  AssembleResult result = assemble(options);
  if (!result.succeeded) return std::nullopt;
  if (lines != nullptr || info != nullptr) {
    const Program program(result.memory);
    if (lines != nullptr) take_source_lines(folder->path(), path, program, *lines);
    if (info != nullptr) take_debug_info(folder->path(), path, program, *info);
  }
  return result.memory;
}

}  // namespace vorel2::sim
