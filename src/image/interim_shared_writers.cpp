/*
 * Turns a memory into text in five layouts: a coefficient list and an HDL file based on templates,
 * a MATLAB function, and plain hexadecimal and decimal dumps. The template functions read line by
 * line until at_end and write as they go, so some output may already exist when a bad tag throws.
 */
#include "image/interim_shared_writers.h"

#include <string>

#include "driver/text.h"
#include "source/source_reader.h"
#include "writers/block_init_string.h"

namespace vorel2 {
namespace {

// Replaces the first {name} in the line and leaves further ones.
void replace_name(std::string& line, std::string_view name) {
  std::size_t at = line.find("{name}");
  if (at != std::string::npos) line.replace(at, 6, name);
}

}  // namespace

void write_coefficient_text(const ProgramMemory& memory, std::string_view name, InputFile& coe_template, TextWriter& out) {
  // A line is read before at_end is asked; `continue` jumps to that test, so empty lines are
  // dropped without another read past the end.
  do {
    std::string line = read_source_line(coe_template);
    if (line.empty()) continue;
    replace_name(line, name);
    out.write_line(line);
  } while (!coe_template.at_end());
  for (std::size_t r = 0; r < ProgramMemory::kRows; ++r) {
    for (std::size_t c = 0; c < ProgramMemory::kRowWords; ++c) {
      out.write_text(memory.text(ProgramMemory::kRowWords * r + c));
      if (c + 1 < ProgramMemory::kRowWords) out.write_text(", ");
    }
    // The last word of a row gets no separator in the loop; the comma here joins the rows, and the
    // semicolon ends the list.
    out.write_line(r + 1 < ProgramMemory::kRows ? "," : ";");
  }
}

void fill_hdl_template(const ProgramMemory& memory, std::string_view name, InputFile& hdl_template,
                       std::string_view template_name, TextWriter& out) {
  bool copying = false;
  do {
    std::string line = read_source_line(hdl_template);
    if (line.empty()) continue;
    if (copying) {
      // Must precede the brace search, which would otherwise take {name} for a block tag.
      replace_name(line, name);
      std::size_t open = line.find('{'), close = line.find('}');
      if (open != std::string::npos && close != std::string::npos) {
        std::string tag = line.substr(open + 1, close - open - 1);
        // With '}' before '{' the length above wraps and `tag` is the rest of the line; the order
        // test refuses it before it is parsed.
        if (close < open || !parse_block_tag(tag)) {
          throw FatalError{9, std::string(template_name) + ": invalid tag in '" + line + "'"};
        }
        line.replace(open, close - open + 1, block_init_string(memory, tag));
      }
      out.write_line(line);
    }
    // Tested after the write, so copying starts with the next line and the marker itself stays
    // out.
    if (line.find("{begin template}") != std::string::npos) copying = true;
  } while (!hdl_template.at_end());
}

void write_matlab_text(const ProgramMemory& memory, std::string_view name, TextWriter& out) {
  out.write_text("function bits = fill_");
  out.write_text(name);
  out.write_line("_program_store()");
  out.write_line("  bits = [ ...");
  for (std::size_t r = 0; r < ProgramMemory::kRows; ++r) {
    out.write_text("   ");
    for (std::size_t c = 0; c < ProgramMemory::kRowWords; ++c) {
      out.write_text(number_text(memory.word(ProgramMemory::kRowWords * r + c)));
      if (c + 1 < ProgramMemory::kRowWords) out.write_text(",");
    }
    out.write_line(", ...");
  }
  out.write_line("  ];");
  out.write_line("");
  out.write_line("  return;");
}

void write_hex_dump(const ProgramMemory& memory, TextWriter& out) {
  for (std::size_t a = 0; a < ProgramMemory::kWords; ++a) out.write_line(memory.text(a));
}

void write_dec_dump(const ProgramMemory& memory, TextWriter& out) {
  for (std::size_t a = 0; a < ProgramMemory::kWords; ++a) out.write_number_line(memory.word(a));
}

}  // namespace vorel2
