#include "writers/pass8_9_hdl_definitions.h"

#include "base/console_lines.h"
#include "base/physical_lines.h"
#include "base/text.h"
#include "writers/block_init_string.h"

namespace vorel2 {
namespace {

struct TemplatePass {
  const char* heading;
  const std::string& output_name;
};

// Counts the lines of a template as an editor shows them, whatever line
// ends it uses, so that a report can point at the faulty line.
class LineCounter {
 public:
  /// The number of the line just read.
  int current() const { return number_; }
  void after_line(const std::string& line, char line_end) {
    if (ends_.is_line(line, line_end) && line_end != 0) ++number_;
  }

 private:
  int number_ = 1;
  LineEnds ends_;
};

// Quotes a tag in a report; a long tag only by its beginning.
std::string quoted_tag(std::string_view tag_text) {
  constexpr std::size_t kQuotedChars = 40;
  std::string quoted = "{";
  quoted.append(tag_text.substr(0, kQuotedChars));
  if (tag_text.size() > kQuotedChars) quoted.append("...");
  quoted.append("}");
  return quoted;
}

// The template being filled, for the fatal report on a malformed tag.
struct TemplateSite {
  std::string_view template_name;
  int line_number;
};

[[noreturn]] void refuse_tag(const TemplateSite& site, const std::string& what) {
  const std::string name(site.template_name);
  throw FatalError{
      .code = FatalCode::kIndexOutOfRange,
      .report = "ERROR - " + what + " in line " + std::to_string(site.line_number) + " of '" +
                name + "'.\n" +
                "        After {begin template} braces may only form {name} and block\n"
                "        tags, whose last two characters are upper-case hexadecimal\n"
                "        digits: 00 to 3F for data tags and 00 to 07 for parity tags.\n",
      .file = name,
      .template_name = name,
      .template_line = site.line_number,
      .template_fault = what};
}

// Replaces the first "{name}", then the first tag of the line.
void fill_line(const ProgramMemory& memory, std::string_view name, const TemplateSite& site,
               std::string& line) {
  std::size_t at = line.find("{name}");
  if (at != std::string::npos) line.replace(at, 6, name);
  std::size_t open = line.find('{');
  if (open == std::string::npos) return;
  std::size_t close = line.find('}');
  if (close == std::string::npos) return;
  if (close < open) refuse_tag(site, "A '}' stands before the first '{'");
  const std::string_view tag_text(line.data() + open + 1, close - open - 1);
  std::optional<BlockTag> tag = parse_block_tag(tag_text);
  if (!tag) refuse_tag(site, "Invalid tag '" + quoted_tag(tag_text) + "'");
  line.replace(open, close - open + 1, block_init_digits(memory, *tag).text());
}

void copy_template(const RunState& run, const TemplatePass& pass,
                   const std::string& template_path) {
  write_pass_heading(run.console, pass.heading + pass.output_name + "'.");
  InputFile source = InputFile::open_for_reading(template_path);
  TextWriter output = run.output_file(pass.output_name);
  fill_hdl_template(run.memory, run.output_base, source, template_path, output);
  source.close();
  output.close();
}

}  // namespace

void fill_hdl_template(const ProgramMemory& memory, std::string_view name, InputFile& hdl_template,
                       std::string_view template_name, TextWriter& out) {
  bool copying = false;
  LineCounter lines;
  std::string line;  // one string for every line
  do {
    char line_end;
    hdl_template.read_through_line_end(line, line_end);
    if (!line.empty()) {
      if (copying) {
        fill_line(memory, name, {template_name, lines.current()}, line);
        out.write_line(line);
      } else if (line.find("{begin template}") != std::string::npos) {
        copying = true;
      }
    }
    lines.after_line(line, line_end);
  } while (!hdl_template.at_end());
}

void write_vhdl_definition(const RunState& run, const std::string& template_path) {
  copy_template(run, {"PASS 8 - Writing VHDL memory definition file '", run.names.vhd_name},
                template_path);
}

void write_verilog_definition(const RunState& run, const std::string& template_path) {
  copy_template(run, {"PASS 9 - Writing Verilog memory definition file '", run.names.v_name},
                template_path);
}

}  // namespace vorel2
