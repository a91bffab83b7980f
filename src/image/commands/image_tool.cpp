#include "image/commands/image_tool.h"

#include "image/formats/image_error.h"
#include "tools/image_format.h"
#include "tools/program_messages.h"

namespace vorel2 {
namespace {

constexpr const char* kProgram = "vorel2-image";
constexpr int kDiffTrouble = 2;

void write_help(TextWriter& out) {
  out.write_line("Usage: vorel2-image COMMAND ARGUMENT...");
  out.write_line("Convert, disassemble, inspect and compare VOREL2 program images.");
  out.write_line("");
  out.write_line("  convert IN OUT [--from FMT] [--to FMT] [-T DIR] [--name NAME]");
  out.write_line("        write the image IN in the format of OUT");
  out.write_line("  disasm IMAGE [-o OUT.dvl] [--labels labels.txt] [--from FMT]");
  out.write_line("        write a source that vorel2 assembles back to IMAGE");
  out.write_line("  info IMAGE [--json] [--from FMT]");
  out.write_line("        report the words in use, a memory map, the instructions and the");
  out.write_line("        worst-case depth of the call stack");
  out.write_line("  diff A B [--from FMT]");
  out.write_line("        list every address whose words differ; status 0 when the images");
  out.write_line("        are equal, 1 when they differ, 2 on trouble");
  out.write_line("");
  out.write_line("Formats, named by the file extension or by --from and --to:");
  out.write_line("  " + format_list());
  out.write_line("");
  out.write_line("  --help     display this help and exit");
  out.write_line("  --version  output version information and exit");
}

int dispatch(const std::vector<std::string>& arguments, ToolContext& context) {
  if (arguments.empty()) throw FatalError{kUsageCode, "missing command"};
  const std::string& command = arguments[0];
  std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  if (command == "--help") {
    write_help(context.out);
    return 0;
  }
  if (command == "--version") {
    context.out.write_line(version_line(kProgram));
    return 0;
  }
  if (command == "convert") return convert_command(rest, context);
  if (command == "disasm") return disasm_command(rest, context);
  if (command == "info") return info_command(rest, context);
  if (command == "diff") return diff_command(rest, context);
  throw FatalError{kUsageCode, "unknown command '" + shown(command) + "'"};
}

}  // namespace

int run_image_tool(const std::vector<std::string>& arguments, ToolContext& context,
                   std::string& errors) {
  try {
    int status = dispatch(arguments, context);
    context.out.flush();
    return status;
  } catch (const FatalError& error) {
    const std::string message = error.report.empty() ? os_error_text(error.code) : error.report;
    if (error.code == kUsageCode)
      errors += usage_error_text(kProgram, message);
    else
      errors += std::string(kProgram) + ": " + message + "\n";
    try {
      context.out.flush();
    } catch (const FatalError&) {
      // The report of the first failure is the one that matters.
    }
    // As diff does, its trouble of any kind is status 2.
    if (!arguments.empty() && arguments[0] == "diff") return kDiffTrouble;
    return error.code == kUsageCode ? kUsageStatus : kBadInputStatus;
  }
}

}  // namespace vorel2
