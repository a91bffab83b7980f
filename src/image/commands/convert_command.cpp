// vorel2-image convert IN OUT: reads the image whole, checks the name and
// finds the templates before anything is written, then replaces OUT.

#include "image/commands/commands.h"
#include "image/commands/input_format.h"
#include "image/commands/output_file.h"
#include "image/formats/image_error.h"
#include "image/formats/image_reader.h"
#include "image/formats/image_writer.h"
#include "os/paths.h"
#include "tools/identifier_rules.h"
#include "tools/template_search.h"

namespace vorel2 {
namespace {

// Takes --name if given, else the stem of OUT, as the name to write into the image. The identifier
// rules apply just to formats that need them; for the others the name passes through unchecked.
std::string output_name(const ParsedArguments& parsed, const std::string& out_path,
                        ImageFormat to) {
  const std::string* given = parsed.value("name");
  std::string name = given ? *given : os::file_stem(out_path);
  if (name_is_identifier(to)) {
    std::string problem = identifier_problem(name, to);
    if (!problem.empty()) {
      // The message says where the name came from, and suggests --name just when the user hasn't
      // used it.
      std::string whose =
          given ? "--name '" + shown(name) + "'" : "the name '" + shown(name) + "' of " + out_path;
      throw FatalError{kBadInputCode, whose + " is no identifier for ." +
                                          std::string(format_extension(to)) + ": " + problem +
                                          (given ? "" : "; give one with --name")};
    }
  }
  return name;
}

// The templates are looked for as vorel2-asm looks for them; the one needed
// is the output format's.
std::string template_folder(const ParsedArguments& parsed, const std::string& in, ImageFormat to,
                            const ToolContext& context) {
  TemplateQuery query;
  query.needed = {template_name(to)};
  if (const std::string* given = parsed.value("templates")) query.given = *given;
  query.source_path = in;
  query.variable = context.templates;
  query.executable_path = context.executable;
  TemplateSearch search = find_templates(query, os::is_regular_file);
  if (search.folder) return *search.folder;
  std::string searched;
  // Lists the folders tried, parted by commas, so the user can see where templates would have been
  // found.
  for (const TemplatePlace& place : search.searched) {
    searched += (searched.empty() ? "" : ", ") + place.folder;
  }
  throw FatalError{kBadInputCode, "no folder holds the templates " + query.needed.front() +
                                      " (searched: " + searched + ")"};
}

}  // namespace

// Settles both formats, the name and the template folder before reading IN, so a fault in any of
// them is reported without the image being read.
int convert_command(const std::vector<std::string>& arguments, ToolContext& context) {
  ParsedArguments parsed = parse_subcommand(
      arguments, {{"from", 0, true}, {"to", 0, true}, {"templates", 'T', true}, {"name", 0, true}});
  require_operands(parsed, 2, "convert IN OUT");
  const std::string& in = parsed.operands[0];
  const std::string& out = parsed.operands[1];
  ImageFormat from = chosen_format(parsed, "from", in);
  ImageFormat to = chosen_format(parsed, "to", out);
  std::string name = output_name(parsed, out, to);
  // Stays empty when the output format needs no template; the test on empty below relies on that.
  std::string folder;
  if (needs_template(to)) folder = template_folder(parsed, in, to, context);
  ProgramMemory memory = read_image_or_fail(in, from);
  // The template counts as an input too, since write_output_file refuses an output that is one of
  // its inputs; OUT can't replace the template being filled in.
  std::vector<std::string> inputs = {in};
  if (!folder.empty()) inputs.push_back(template_path(folder, to));
  write_output_file(out, inputs,
                    [&](TextWriter& writer) { write_image(memory, to, name, folder, writer); });
  return 0;
}

}  // namespace vorel2
