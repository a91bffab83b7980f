#include "writers/pass8_9_hdl_definitions.h"

#include "driver/helpers.h"
#include "driver/text.h"
#include "source/source_reader.h"
#include "writers/block_init_string.h"

namespace vorel2 {
namespace {

struct TemplatePass {
  const char* heading;
  const char* template_name;
  const std::string& output_name;
};

// Counts the lines of a template as an editor shows them, whatever line
// ends it uses, so that a report can point at the faulty line.
class LineCounter {
 public:
  /// The number of the line just read.
  int current() const { return number_; }
  void after_line(const std::string& line, char line_end) {
    // A CR LF pair ends one line but is read as a line and an empty line.
    bool crlf_tail = line.empty() && line_end == '\n' && previous_end_ == '\r';
    if (line_end != 0 && !crlf_tail) ++number_;
    previous_end_ = crlf_tail ? 0 : line_end;
  }

 private:
  int number_ = 1;
  char previous_end_ = 0;
};

[[noreturn]] void refuse_tag(const TemplatePass& pass, int line_number, const std::string& what) {
  throw FatalError{
      FatalCode::kIndexOutOfRange, "ERROR - " + what + " in line " + std::to_string(line_number) + " of '" +
             pass.template_name + "'.\n" +
             "        After {begin template} braces may only form {name} and block\n"
             "        tags, whose last two characters are upper-case hexadecimal\n"
             "        digits: 00 to 3F for data tags and 00 to 07 for parity tags.\n"};
}

// Replaces the first "{name}", then the first tag of the line.
void fill_line(const RunState& run, const TemplatePass& pass, int line_number, std::string& line) {
  std::size_t name = line.find("{name}");
  if (name != std::string::npos) line.replace(name, 6, run.output_base);
  std::size_t open = line.find('{');
  std::size_t close = line.find('}');
  if (open == std::string::npos || close == std::string::npos) return;
  if (close < open) refuse_tag(pass, line_number, "A '}' stands before the first '{'");
  std::string tag_text = line.substr(open + 1, close - open - 1);
  if (!parse_block_tag(tag_text)) refuse_tag(pass, line_number, "Invalid tag '{" + tag_text + "}'");
  line.replace(open, close - open + 1, block_init_string(run.memory, tag_text));
}

void copy_template(const RunState& run, const TemplatePass& pass) {
  write_pass_heading(run.console, pass.heading + pass.output_name + "'.");
  InputFile source = InputFile::open_for_reading(pass.template_name);
  TextWriter output = TextWriter::open_for_writing(pass.output_name);
  bool copying = false;
  LineCounter lines;
  do {
    char line_end;
    std::string line = read_source_line(source, line_end);
    if (!line.empty()) {
      if (copying) {
        fill_line(run, pass, lines.current(), line);
        output.write_line(line);
      }
      if (line.find("{begin template}") != std::string::npos) copying = true;
    }
    lines.after_line(line, line_end);
  } while (!source.at_end());
  source.close();
  output.close();
}

}  // namespace

void write_vhdl_definition(const RunState& run) {
  copy_template(run, {"PASS 8 - Writing VHDL memory definition file '", "ROM_form.vhd",
                      run.names.vhd_name});
}

void write_verilog_definition(const RunState& run) {
  copy_template(run, {"PASS 9 - Writing Verilog memory definition file '", "ROM_form.v",
                      run.names.v_name});
}

}  // namespace vorel2
