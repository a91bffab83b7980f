#include "symbols/pass3_assign_addresses.h"

#include <algorithm>

#include "base/helpers.h"
#include "model/statement_errors.h"
#include "base/text.h"
#include "model/statement_record.h"

namespace vorel2 {
namespace {

constexpr int kMemorySize = static_cast<int>(ProgramMemory::kWords);

void report_memory_exceeded(RunState& run) {
  report_error(run,
               {"ERROR - Program has exceeded available memory space of 1024 instructions.",
                "        Ensure that any ADDRESS directives are not preventing program fitting,",
                "        or reduce the size of the DVL program.",
                "        For large tasks, consider using multiple VOREL-II macros to share the",
                "        workload, or investigate block memory paging techniques."});
}

// Returns the address text of the statement and moves the counter.
std::string place_statement(RunState& run, const StatementRecord& s, int& address_counter) {
  // A statement past the last word shows the last address.
  std::string address = hex3_text(std::min(address_counter, kMemorySize - 1));
  const std::string& m = s.instruction;
  if (m.empty() || m == "CONSTANT" || m == "NAMEREG") return address;
  if (m != "ADDRESS") {
    ++address_counter;
    return address;
  }
  int target = hex_value(s.operand1);
  if (target < address_counter) {
    report_error(run, {"ERROR - Use of ADDRESS " + s.operand1 + " directive has caused",
                       "        a backwards skip in the memory map.",
                       "        Current address at this point is " + hex3_text(address_counter)});
    blame(run, StatementField::operand1);
  } else {
    address_counter = target;
  }
  return s.operand1;
}

void store_label(RunState& run, const std::string& label, const std::string& address) {
  LabelTable& table = run.labels;
  if (table.label_count() >= table.capacity) {
    report_too_many(run, "labels", table.capacity);
    blame(run, StatementField::label);
  } else {
    table.add({label, address});
  }
  // The search for an equal label runs over the rows before the last one and
  // stops at the first duplicate, or after row 1 when this statement already
  // has an error (a full table included).
  std::size_t count = table.rows().size();
  if (count <= 1) return;
  bool duplicate = false;
  if (run.error_found) {
    duplicate = table.rows()[0].label == label;
  } else {
    std::optional<std::size_t> first = table.first_row(label);
    duplicate = first && *first + 1 < count;
  }
  if (duplicate) {
    report_error(
        run, {"ERROR - Duplicate label specified: " + label, "        All labels must be unique."});
    blame(run, StatementField::label);
  }
}

}  // namespace

void assign_addresses(RunState& run) {
  write_pass_heading(run.console, "PASS 3 - Resolving addresses and line labels");
  begin_observed_pass(run, 3);
  InputFile pass2 = InputFile::open_for_reading(run.work_file("pass2.dat"));
  TextWriter pass3 = TextWriter::open_for_writing(run.work_file("pass3.dat"));
  int address_counter = 0;
  run.labels.clear();
  StatementRecord s;
  std::string_view comment;
  do {
    read_checked_record(pass2, PassLayout::kPass2, s, comment);
    run.console.write_line(statement_text(s, comment));
    begin_statement(run);
    // Every instruction after the first one too many would be one more
    // report of the same fault, so this one ends the pass in every mode.
    if (address_counter > kMemorySize - 1 && !s.instruction.empty()) {
      report_memory_exceeded(run);
      end_statement(run);
      break;
    }
    s.address = place_statement(run, s, address_counter);
    if (!s.label.empty()) store_label(run, s.label, s.address);
    end_statement(run);
    write_record(pass3, checked_view(s, comment), PassLayout::kPass3);
  } while (pass_goes_on(run, pass2));
  pass2.close();
  pass3.close();
  write_label_listing(run.labels, run.work_file("labels.txt"));
}

}  // namespace vorel2
