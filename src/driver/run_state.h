// The state of one run of the assembler: the names, the file stage, the error
// flag and the tables that outlive a single pass. One object per run, handed
// to every pass, so that a whole run can be repeated in-process.
#pragma once

#include <array>
#include <string>

#include "codegen/program_memory.h"
#include "driver/text_file.h"
#include "source/constant_table.h"
#include "symbols/label_table.h"
#include "symbols/register_name_table.h"
#include "vorel2_version.h"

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
};

}  // namespace vorel2
