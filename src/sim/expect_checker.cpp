#include "sim/expect_checker.h"

#include "base/text_file.h"
#include "sim/event_line.h"

namespace vorel2::sim {
namespace {

// The event of a line, nothing for a blank or comment line, or an error.
struct ExpectLine {
  std::optional<ExpectedEvent> event;
  std::string error;
};

ExpectLine parse_expect_line(std::string_view line) {
  Fields f;
  const std::size_t count = split_fields(line, f);
  ExpectLine result;
  if (count == 0) return result;
  ExpectedEvent e;
  if (count != 3) {
    result.error = "expected 'CYCLE PORT VALUE'";
  } else if (!parse_cycle(f[0], e.cycle)) {
    result.error = "cycle '" + std::string(f[0]) + "' is not a decimal number below 2^63";
  } else if (!parse_hex2(f[1], e.port)) {
    result.error = "port '" + std::string(f[1]) + "' is not two hex digits";
  } else if (!parse_hex2(f[2], e.value)) {
    result.error = "value '" + std::string(f[2]) + "' is not two hex digits";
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

std::optional<std::string> ExpectChecker::check_form(const std::string& name) {
  TextLines lines(InputFile::open_for_reading(name));
  std::string line;
  while (lines.next(line)) {
    ExpectLine parsed = parse_expect_line(line);
    if (!parsed.error.empty()) {
      return "vorel2-sim: " + name + ":" + std::to_string(lines.number()) + ": " + parsed.error;
    }
  }
  return std::nullopt;
}

ExpectChecker::ExpectChecker(const std::string& name)
    : name_(name), lines_(InputFile::open_for_reading(name)) {
  read_expected();
}

bool ExpectChecker::read_expected() {
  expected_.reset();
  while (lines_.next(line_)) {
    ExpectLine parsed = parse_expect_line(line_);
    if (parsed.event) {
      expected_ = parsed.event;
      return true;
    }
  }
  return false;
}

void ExpectChecker::event(std::uint64_t cycle, std::uint8_t port, std::uint8_t value) {
  if (differs_) return;
  const bool same = expected_ && expected_->cycle == cycle && expected_->port == port &&
                    expected_->value == value;
  if (!same) {
    record_difference(event_text(cycle, port, value));
    return;
  }
  read_expected();
}

void ExpectChecker::finish() {
  if (!differs_ && expected_) record_difference("(the output ends)");
}

void ExpectChecker::record_difference(const std::string& actual) {
  differs_ = true;
  // An expected output that has ended names the line after its last one.
  const std::size_t line = expected_ ? lines_.number() : lines_.number() + 1;
  const std::string expected = expected_
                                   ? event_text(expected_->cycle, expected_->port, expected_->value)
                                   : "(the expected output ends)";
  report_ = "vorel2-sim: " + name_ + ":" + std::to_string(line) +
            ": the output differs from the expected output\n" + "  expected: " + expected + "\n" +
            "  actual:   " + actual + "\n";
}

}  // namespace vorel2::sim
