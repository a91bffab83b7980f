// The state of one run of the assembler: the names, the file stage, the error
// flag and the tables that outlive a single pass. One object per run, handed
// to every pass, so that a whole run can be repeated in-process.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "isa/program_memory.h"
#include "model/check_observer.h"
#include "base/text_file.h"
#include "model/constant_table.h"
#include "model/label_table.h"
#include "model/register_name_table.h"
#include "base/vorel2_version.h"

namespace vorel2 {

struct OutputNames {
  std::string log_name, coe_name, vhd_name, v_name, m_name, fmt_name, hex_name, dec_name;
};

/// Which file a missing file would be: the fatal error handler's report of a
/// missing file depends on it alone.
enum class FileStage {
  kSource,               // opening the DVL file
  kCleanup,              // removing old outputs, then passes 1 to 6
  kCoefficientTemplate,  // pass 7 reads ROM_form.coe
  kVhdlTemplate,         // pass 8 reads ROM_form.vhd
  kVerilogTemplate,      // pass 9 reads ROM_form.v, and the passes after it
};

struct RunState {
  explicit RunState(TextWriter& console_writer) : console(console_writer) {}

  TextWriter& console;
  const std::string version_text = kVersionText;
  std::string source_name;
  std::string output_base;
  OutputNames names;
  FileStage file_stage = FileStage::kSource;
  bool error_found = false;

  RegisterNameTable registers;
  ConstantTable constants;
  LabelTable labels;
  ProgramMemory memory;

  // Column widths measured by pass 5 and used by the log of pass 6.
  int label_width = 0;
  int logformat_width = 0;

  // How a vorel2-asm run differs; vorel2 keeps the defaults.
  /// The folder of the pass files and the listings; empty for the working
  /// directory.
  std::string work_dir;
  /// The folder of the templates; empty for the working directory.
  std::string template_dir;
  /// A checking pass that finds an error goes on to its end, so that every
  /// faulty statement of the pass is reported; the run stops after it.
  bool all_errors = false;
  /// Told about the statements of the checking passes; may be nullptr.
  CheckObserver* observer = nullptr;
  /// In all-errors mode, the error flag of the statements before the one
  /// being checked, while error_found tells about this statement alone.
  bool earlier_errors = false;

  /// The path of a pass file or listing.
  std::string work_file(std::string_view name) const { return in_folder(work_dir, name); }
  /// The path of a template.
  std::string template_file(std::string_view name) const { return in_folder(template_dir, name); }

 private:
  static std::string in_folder(const std::string& folder, std::string_view name) {
    return folder.empty() ? std::string(name) : folder + "/" + std::string(name);
  }
};

}  // namespace vorel2
