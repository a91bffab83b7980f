/*
 * Sends a program memory to the writer of its format. COE, Verilog and VHDL are filled into a
 * template that is opened first, so a missing template is refused before this code writes to
 * `out`; the other formats need no template. Faults of a template are reworded to name the
 * template file, and its line where known.
 */
#include "image/formats/image_writer.h"

#include "image/formats/image_error.h"
#include "os/paths.h"
#include "tools/format_writers.h"
#include "writers/pass7_coefficient_file.h"
#include "writers/pass8_9_hdl_definitions.h"

namespace vorel2 {
namespace {

InputFile open_template(const std::string& path) {
  try {
    return InputFile::open_for_reading(path);
  } catch (const FatalError& error) {
    // An error that already has a report is complete; only a bare code still needs the path and
    // words.
    if (!error.report.empty()) throw;
    fail_input(path, 0, os_error_text(error));
  }
}

// The template filler reports a bad tag in the assembler's words,
// "ERROR - <what> in line <n> of '<file>'." and explanation lines; a user of
// vorel2-image reads it as FILE:LINE: what.
[[noreturn]] void refuse_template(const FatalError& error) {
  const std::string& report = error.report;
  constexpr std::string_view kStart = "ERROR - ", kLine = " in line ", kOf = " of '";
  std::size_t line_at = report.find(kLine);
  // Each search starts at the hit before it and passes npos on, so the one test of file_end below
  // covers all three.
  std::size_t of_at = line_at == std::string::npos ? line_at : report.find(kOf, line_at);
  std::size_t file_end = of_at == std::string::npos ? of_at : report.find("'.\n", of_at);
  // A report of another shape is thrown on unchanged rather than cut at wrong places.
  if (report.rfind(kStart, 0) != 0 || file_end == std::string::npos) throw error;
  std::string what = report.substr(kStart.size(), line_at - kStart.size());
  std::string line = report.substr(line_at + kLine.size(), of_at - line_at - kLine.size());
  std::string file = report.substr(of_at + kOf.size(), file_end - of_at - kOf.size());
  what += " (after {begin template}, braces may only form {name} and block tags";
  what += " INIT_00 to INIT_3F and INITP_00 to INITP_07)";
  fail_input(file, std::stol(line), what);
}

}  // namespace

std::string template_name(ImageFormat format) {
  switch (format) {
    case ImageFormat::kCoe: return "ROM_form.coe";
    case ImageFormat::kVerilog: return "ROM_form.v";
    case ImageFormat::kVhdl: return "ROM_form.vhd";
    default: return "";
  }
}

std::string template_path(const std::string& template_folder, ImageFormat format) {
  if (template_name(format).empty()) return "";
  return os::path_join(template_folder, std::string(template_name(format)));
}

void write_image(const ProgramMemory& memory, ImageFormat format, const std::string& name,
                 const std::string& template_folder, TextWriter& out) {
  // The local variable hides the function of the same name, hence the qualified call.
  std::string template_path = vorel2::template_path(template_folder, format);
  switch (format) {
    case ImageFormat::kCoe: {
      InputFile header = open_template(template_path);
      write_coefficient_text(memory, name, header, out);
      return;
    }
    case ImageFormat::kVerilog:
    case ImageFormat::kVhdl: {
      InputFile hdl = open_template(template_path);
      try {
        fill_hdl_template(memory, name, hdl, template_path, out);
      } catch (const FatalError& error) {
        // Only this code is taken for a bad tag; errors with other codes keep their own report.
        if (error.code != FatalCode::kIndexOutOfRange) throw;
        refuse_template(error);
      }
      return;
    }
    default: return write_plain_image(memory, format, name, out);
  }
}

}  // namespace vorel2
