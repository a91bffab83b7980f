// The state of one run of the assembler: the names, the file stage, the error
// flag and the tables that outlive a single pass. One object per run, handed
// to every pass, so that a whole run can be repeated in-process.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "base/text_file.h"
#include "base/vorel2_version.h"
#include "isa/program_memory.h"
#include "model/constant_table.h"
#include "model/findings.h"
#include "model/label_table.h"
#include "model/register_name_table.h"

namespace vorel2 {

struct OutputNames {
  std::string log_name, coe_name, vhd_name, v_name, m_name, fmt_name, hex_name, dec_name;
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

  // Where the passes are: set by the pass sequence, read by the passes.
  /// The pass running (1 to 11).
  int pass = 0;
  /// The pass runs again over statements it has already checked, to make
  /// their records anew for a later pass: it writes no echo and no report
  /// and changes no table but the RegisterNameTable, which NAMEREG changes
  /// statement by statement in every sweep.
  bool replay = false;
  /// The pass checks as itself and fills its tables, but its reports are
  /// held back: a later sweep reports them, if an earlier pass found none.
  bool muted = false;
  /// Whether passes 1 to 4 echo their statements on the console.
  bool echo = true;
  /// Pass 3's address_counter: the address the next instruction takes.
  int address_counter = 0;
  /// hex3_text of the address counter, for the value it was made of.
  std::string counter_text;
  int counter_text_value = -1;
  /// The place of the statement being checked; line 0 where the run does not
  /// follow the source's lines.
  SourcePlace place;
  /// Its mnemonic, as the pass running has it.
  std::string_view instruction;
  /// The source line of that statement, where the run follows the source.
  std::string_view source_line;
  /// Told about every error and resolved statement; may be nullptr.
  RunObserver* observer = nullptr;
  /// How pass 4 resolved the operands of the statement it has just resolved.
  OperandResolution resolved1, resolved2;
  /// The program's addresses and names, filled by the passes when set.
  ProgramMap* map = nullptr;
  /// Opens an output of passes 5 to 11 by its name; unset, the output is
  /// created or replaced at once (vorel2-asm writes them all whole).
  std::function<TextWriter(const std::string& name)> open_output;

  /// An output of passes 5 to 11, opened by open_output.
  TextWriter output_file(const std::string& name) const {
    return open_output ? open_output(name) : TextWriter::open_for_writing(name);
  }
};

}  // namespace vorel2
