#include "symbols/pass3_assign_addresses.h"

#include <algorithm>

#include "base/console_lines.h"
#include "base/conversions.h"
#include "base/text.h"
#include "model/statement_errors.h"
#include "model/statement_record.h"

namespace vorel2 {
namespace {

constexpr int kMemorySize = static_cast<int>(ProgramMemory::kWords);

void report_memory_exceeded(RunState& run, const StatementRecord& s) {
  report_error(run, ErrorKind::memory_exceeded, StatementField::statement, s.instruction,
               {"ERROR - Program has exceeded available memory space of 1024 instructions.",
                "        Ensure that any ADDRESS directives are not preventing program fitting,",
                "        or reduce the size of the DVL program.",
                "        For large tasks, consider using multiple VOREL-II macros to share the",
                "        workload, or investigate block memory paging techniques."});
}

// Gives the statement its address text and moves the counter.
void place_statement(RunState& run, StatementRecord& s, int& address_counter) {
  // A view: its comparisons with the directives' names test the length first.
  const std::string_view m = s.instruction;
  if (m != "ADDRESS") {
    s.address = counter_text(run);
    if (!m.empty() && m != "CONSTANT" && m != "NAMEREG") ++address_counter;
    return;
  }
  int target = hex_value(s.operand1);
  if (target < address_counter) {
    report_error(run, ErrorKind::backwards_skip, StatementField::operand1, s.operand1,
                 {"ERROR - Use of ADDRESS " + s.operand1 + " directive has caused",
                  "        a backwards skip in the memory map.",
                  "        Current address at this point is " + hex3_text(address_counter)});
  } else {
    address_counter = target;
  }
  s.address = s.operand1;
}

void store_label(RunState& run, const std::string& label, const std::string& address) {
  LabelTable& table = run.labels;
  // The row of an equal label stored before this one, when the search for
  // it runs over every earlier row.
  std::optional<std::size_t> earlier;
  if (table.label_count() >= table.capacity) {
    report_too_many(run, ErrorKind::too_many_labels, StatementField::label, label, "labels",
                    table.capacity);
    earlier = table.first_row(label);
  } else {
    earlier = table.add({label, address});
    if (run.map != nullptr) {
      run.map->labels.push_back({label, address, run.place.line, run.place.columns.label.column});
    }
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
    duplicate = earlier && *earlier + 1 < count;
  }
  if (duplicate) {
    report_error(
        run, ErrorKind::duplicate_label, StatementField::label, label,
        {"ERROR - Duplicate label specified: " + label, "        All labels must be unique."});
  }
}

}  // namespace

const std::string& counter_text(RunState& run) {
  // A statement past the last word shows the last address.
  const int address = std::min(run.address_counter, kMemorySize - 1);
  // Most statements share the text of the one before: comments and labels
  // take no word.
  if (address != run.counter_text_value) {
    assign_hex3_text(run.counter_text, address);
    run.counter_text_value = address;
  }
  return run.counter_text;
}

void begin_assign_addresses(RunState& run) {
  run.pass = 3;
  run.address_counter = 0;
  if (run.replay) return;
  write_pass_heading(run.console, "PASS 3 - Resolving addresses and line labels");
  run.labels.clear();
}

bool assign_address(RunState& run, StatementRecord& s, std::string_view comment) {
  if (run.echo) run.console.write_line(statement_text(s, comment));
  run.instruction = s.instruction;
  if (run.address_counter > kMemorySize - 1 && !s.instruction.empty()) {
    report_memory_exceeded(run, s);
    return false;
  }
  place_statement(run, s, run.address_counter);
  // A pass that runs again has stored its labels already.
  if (!s.label.empty() && !run.replay) store_label(run, s.label, s.address);
  return true;
}

void assign_addresses(RunState& run, const std::string& pass2_path, const std::string& pass3_path,
                      const std::string& listing_path) {
  begin_assign_addresses(run);
  InputFile pass2 = InputFile::open_for_reading(pass2_path);
  TextWriter pass3 = TextWriter::open_for_writing(pass3_path);
  StatementRecord s;
  std::string_view comment;
  do {
    read_checked_record(pass2, PassLayout::kPass2, s, comment);
    if (!assign_address(run, s, comment)) break;
    write_record(pass3, checked_view(s, comment), PassLayout::kPass3);
  } while (!run.error_found && !pass2.at_end());
  pass2.close();
  pass3.close();
  write_label_listing(run.labels, listing_path);
}

}  // namespace vorel2
