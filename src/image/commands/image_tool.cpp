/*
 * Picks a subcommand from a table, runs it, and turns a FatalError or a lack of memory into a
 * message and an exit status. The table drives both the dispatch and the help texts, so a command
 * added there is found and documented at once. Control goes from run_image_tool through dispatch
 * to the command's run function. Commands write to context.out and report failure by throwing; the
 * catch blocks here add to errors and choose the status.
 */
#include "image/commands/image_tool.h"

#include <new>
#include <utility>
#include <vector>

#include "image/formats/image_error.h"
#include "tools/image_format.h"
#include "tools/program_messages.h"

namespace vorel2 {
namespace {

constexpr const char* kProgram = "vorel2-image";
constexpr int kDiffTrouble = 2;

// A row of the table below. It holds bare pointers to its texts, which must outlive the table, as
// string literals do.
struct Command {
  const char* name;
  /// The operands and options, after "vorel2-image NAME".
  const char* synopsis;
  /// What it does, a line or more of the help.
  std::vector<const char*> description;
  /// Its options, each with what it does, for the command's own help.
  std::vector<std::pair<const char*, const char*>> options;
  int (*run)(const std::vector<std::string>&, ToolContext&);
};

// The order of the rows is the order in the general help. The table is built on the first call and
// shared by later ones, so the returned reference stays valid.
const std::vector<Command>& commands() {
  static const std::vector<Command> table = {
      {"convert",
       "IN OUT [--from FMT] [--to FMT] [-T DIR] [--name NAME]",
       {"write the image IN in the format of OUT"},
       {{"--from FMT", "IN is of format FMT, whatever its extension"},
        {"--to FMT", "OUT is of format FMT, whatever its extension"},
        {"-T DIR", "the folder of the templates ROM_form.coe, .vhd and .v"},
        {"--name NAME", "fills {name}, names the module, entity, function or array"}},
       convert_command},
      {"disasm",
       "IMAGE [-o OUT.dvl] [--labels labels.txt] [--map FILE] [--from FMT]",
       {"write a source that vorel2 assembles back to IMAGE; with the map",
        "that vorel2-asm --map wrote, in the program's own statements and names"},
       {{"-o OUT.dvl", "write the source there rather than to standard output"},
        {"--labels FILE", "name the jump and call targets as a labels.txt names them"},
        {"--map FILE", "write the statements, labels and names the program's map gives"},
        {"--from FMT", "IMAGE is of format FMT, whatever its extension"}},
       disasm_command},
      {"info",
       "IMAGE [--json] [--map FILE] [--from FMT]",
       {"report the words in use, a memory map, the instructions and the",
        "worst-case depth of the call stack; every word the map names is in use"},
       {{"--json", "the report as JSON"},
        {"--map FILE", "count the words the program's map names, 00000 among them"},
        {"--from FMT", "IMAGE is of format FMT, whatever its extension"}},
       info_command},
      {"diff",
       "A B [--from FMT]",
       {"list every address whose words differ; status 0 when the images",
        "are equal, 1 when they differ, 2 on trouble"},
       {{"--from FMT", "A and B are of format FMT, whatever their extensions"}},
       diff_command},
  };
  return table;
}

void write_formats(TextWriter& out) {
  out.write_line("Formats, named by the file extension or by --from and --to:");
  out.write_line("  " + format_list());
}

void write_help(TextWriter& out) {
  out.write_line("Usage: vorel2-image COMMAND ARGUMENT...");
  out.write_line("Convert, disassemble, inspect and compare VOREL2 program images.");
  out.write_line("");
  for (const Command& command : commands()) {
    out.write_line(std::string("  ") + command.name + " " + command.synopsis);
    for (const char* line : command.description) out.write_line(std::string("        ") + line);
  }
  out.write_line("");
  write_formats(out);
  out.write_line("");
  out.write_line("  --help     display this help and exit");
  out.write_line("  --version  output version information and exit");
  out.write_line("");
  out.write_line("'vorel2-image COMMAND --help' shows the help of one command.");
}

void write_command_help(const Command& command, TextWriter& out) {
  out.write_line(std::string("Usage: vorel2-image ") + command.name + " " + command.synopsis);
  for (const char* line : command.description) out.write_line(std::string("  ") + line);
  out.write_line("");
  for (const auto& [option, text] : command.options) {
    std::string line = std::string("  ") + option;
    // Pads the option to column 18, where its text starts: "  --from FMT" is 12 characters and
    // gets 6 blanks. The test keeps the unsigned subtraction from going below zero; a line of 18
    // or more gets one blank instead.
    line.append(line.size() < 18 ? 18 - line.size() : 1, ' ');
    out.write_line(line + text);
  }
  out.write_line("  --help          display this help and exit");
  out.write_line("");
  write_formats(out);
}

// --help among a command's options, as its own parser would find it: before
// a "--" that ends them.
bool asks_for_help(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--") return false;
    if (argument == "--help") return true;
  }
  return false;
}

// Handles the program's own --help and --version just in first place, before the table is
// searched. A command's return value becomes the exit status; an unknown or absent command throws
// for run_image_tool to report.
int dispatch(const std::vector<std::string>& arguments, ToolContext& context) {
  if (arguments.empty()) throw FatalError{kUsageCode, "missing command"};
  const std::string& name = arguments[0];
  std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  if (name == "--help") {
    write_help(context.out);
    return 0;
  }
  if (name == "--version") {
    context.out.write_line(version_line(kProgram));
    return 0;
  }
  for (const Command& command : commands()) {
    if (name != command.name) continue;
    // Asked before the command runs, so help works without the operands the command would
    // otherwise demand.
    if (asks_for_help(rest)) {
      write_command_help(command, context.out);
      return 0;
    }
    return command.run(rest, context);
  }
  throw FatalError{kUsageCode, "unknown command '" + shown(name) + "'"};
}

}  // namespace

// The name diff is recognised here as well as in dispatch, because the handler needs to know of it
// after the dispatch has failed. Exceptions other than the two kinds caught pass on to the caller.
int run_image_tool(const std::vector<std::string>& arguments, ToolContext& context,
                   std::string& errors) {
  // As diff does, its trouble of any kind is status 2.
  const bool diff = !arguments.empty() && arguments[0] == "diff";
  try {
    int status = dispatch(arguments, context);
    // Flushed inside the try, so that a failure to write the standard output is reported and
    // changes the status instead of being lost.
    context.out.flush();
    return status;
  } catch (const std::bad_alloc&) {
    errors += std::string(kProgram) + ": out of memory\n";
    return kUsageStatus;
  } catch (const FatalError& error) {
    // A reader that has gone, or a signal: nothing more is said, and the
    // outputs begun have been removed on the way here.
    if (error.cause != StopCause::kNone) return stop_status(error.cause, diff ? kDiffTrouble : 1);
    // Every reader and writer of a file names it in its report; a refusal
    // of the system without one came from writing the standard output.
    const std::string message =
        !error.report.empty() ? error.report
                              : file_message(error.file.empty() ? "standard output" : error.file, 0,
                                             os_error_text(error));
    if (error.code == kUsageCode)
      errors += usage_error_text(kProgram, message);
    else
      errors += std::string(kProgram) + ": " + message + "\n";
    // Delivers what the command wrote before it failed. This flush can itself throw, and an
    // exception leaving the handler would lose the status chosen below.
    try {
      context.out.flush();
    } catch (const FatalError&) {
      // The report of the first failure is the one that matters.
    }
    // Comes before the choice by code, since for diff status 1 already means that the images
    // differ.
    if (diff) return kDiffTrouble;
    return error.code == kUsageCode ? kUsageStatus : kBadInputStatus;
  }
}

}  // namespace vorel2
