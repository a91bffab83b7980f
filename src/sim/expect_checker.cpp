/*
 * Compares a run's output events with a file, holding one expected event ahead in expected_.
 * check_form comes first and reports malformed lines; the constructor then opens the file again
 * and loads the first event that counts. Each matching event loads the next, and the first
 * mismatch fixes the report and stops all comparing. After that, set_writer may add the
 * instruction, and finish turns a leftover expected event into a difference.
 */
#include "sim/expect_checker.h"

#include "base/text_file.h"
#include "sim/event_line.h"
#include "tools/program_messages.h"
#include "tools/text_quoting.h"

namespace vorel2::sim {
namespace {

// The event of a line, nothing for a blank or comment line, or an error.
struct ExpectLine {
  std::optional<ExpectedEvent> event;
  std::string error;
};

// A blank or comment line gives neither an event nor an error, so callers must test for both.
ExpectLine parse_expect_line(std::string_view line) {
  Fields f;
  const std::size_t count = split_fields(line, f);
  ExpectLine result;
  if (count == 0) return result;
  ExpectedEvent e;
  // The count is tested first, so f[0] to f[2] are known to be filled when the later branches read
  // them.
  if (count != 3) {
    result.error = "expected 'CYCLE PORT VALUE'";
  } else if (!parse_cycle(f[0], e.cycle)) {
    result.error = "cycle " + quoted(f[0]) + " is not a decimal number below 2^63";
  } else if (!parse_hex2(f[1], e.port)) {
    result.error = "port " + quoted(f[1]) + " is not two hex digits";
  } else if (!parse_hex2(f[2], e.value)) {
    result.error = "value " + quoted(f[2]) + " is not two hex digits";
  } else {
    result.event = e;
  }
  return result;
}

std::string event_text(std::uint64_t cycle, std::uint8_t port, std::uint8_t value) {
  EventText buffer;
  return std::string(format_event(buffer, cycle, port, value));
}

}  // namespace

std::optional<std::array<bool, 256>> parse_port_list(std::string_view list) {
  std::array<bool, 256> ports{};
  for (;;) {
    const std::size_t comma = list.find(',');
    std::uint8_t port = 0;
    // Without a comma, substr takes the rest of the list. An empty item, as in "01," or an empty
    // list, fails here because parse_hex2 wants two characters.
    if (!parse_hex2(list.substr(0, comma), port)) return std::nullopt;
    ports[port] = true;
    if (comma == std::string_view::npos) return ports;
    list.remove_prefix(comma + 1);
  }
}

std::optional<std::string> ExpectChecker::check_form(const std::string& name) {
  TextLines lines(InputFile::open_for_reading(name));
  std::string line;
  try {
    while (lines.next(line)) {
      ExpectLine parsed = parse_expect_line(line);
      if (!parsed.error.empty())
        return file_message("vorel2-sim", name, lines.number(), parsed.error);
    }
  } catch (const BadLine& bad) {
    // A line the reader itself rejects arrives as an exception and is reported in the same form as
    // a parse error.
    return file_message("vorel2-sim", name, lines.number(), bad.text);
  }
  return std::nullopt;
}

ExpectChecker::ExpectChecker(const std::string& name, const ExpectRules& rules)
    : name_(name), rules_(rules), lines_(InputFile::open_for_reading(name)) {
  read_expected();
}

bool ExpectChecker::read_expected() {
  expected_.reset();
  while (lines_.next(line_)) {
    ExpectLine parsed = parse_expect_line(line_);
    // Events on ports that are not compared are skipped here just as event() skips them in the
    // run, which keeps the two sequences aligned. Malformed lines are passed over without a word,
    // hence the need for check_form beforehand.
    if (parsed.event && compared(parsed.event->port)) {
      expected_ = parsed.event;
      return true;
    }
  }
  return false;
}

bool ExpectChecker::event(std::uint64_t cycle, std::uint8_t port, std::uint8_t value) {
  if (differs_ || !compared(port)) return false;
  // Once the file has no more events expected_ is empty, so a further event on a compared port is
  // a difference.
  const bool same = expected_ && (rules_.order_only || expected_->cycle == cycle) &&
                    expected_->port == port && expected_->value == value;
  if (!same) {
    record_difference(event_text(cycle, port, value));
    writer_pending_ = true;
    return true;
  }
  // Moves on only after a match, so at a mismatch lines_ still stands at the expected event's line
  // for the report.
  read_expected();
  return false;
}

void ExpectChecker::set_writer(const std::string& writer) {
  writer_ = writer;
  writer_pending_ = false;
}

void ExpectChecker::finish() {
  // No instruction wrote this difference, so writer_pending_ stays false and no writer is asked
  // for.
  if (!differs_ && expected_) record_difference("(the output ends)");
}

void ExpectChecker::record_difference(const std::string& actual) {
  differs_ = true;
  // An expected output that has ended names the line after its last one.
  const std::size_t line = expected_ ? lines_.number() : lines_.number() + 1;
  const std::string expected = expected_
                                   ? event_text(expected_->cycle, expected_->port, expected_->value)
                                   : "(the expected output ends)";
  report_ = file_message("vorel2-sim", name_, line, "the output differs from the expected output") +
            "\n  expected: " + expected + "\n" + "  actual:   " + actual + "\n";
}

std::string ExpectChecker::report() const {
  if (writer_.empty()) return report_;
  return report_ + "  written by: " + writer_ + "\n";
}

}  // namespace vorel2::sim
