// The --expect check: the output events of a run against a file of the
// events that must occur, in the form of the output. It reads the file
// along with the run, one line per event, and keeps the first difference.
// --expect-ports keeps the events of some ports only, in the run and in the
// file alike; --expect-order compares the sequence of ports and values, not
// the cycles.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "sim/text_lines.h"

namespace vorel2::sim {

struct ExpectedEvent {
  std::uint64_t cycle = 0;
  std::uint8_t port = 0;
  std::uint8_t value = 0;
};

struct ExpectRules {
  /// The ports compared; every port when none is named.
  std::optional<std::array<bool, 256>> ports;
  bool order_only = false;
};
/// A --expect-ports list: "01,02", two hex digits each; nothing for any
/// other list.
std::optional<std::array<bool, 256>> parse_port_list(std::string_view list);

class ExpectChecker {
 public:
  /// Reads the whole file once for its form, so that a bad line is a bad
  /// input before the run and not a difference during it. Gives
  /// "vorel2-sim: NAME:LINE: TEXT" for the first bad line. Throws FatalError when
  /// the file cannot be read.
  static std::optional<std::string> check_form(const std::string& name);

  /// Opens the file (already checked) for the run.
  ExpectChecker(const std::string& name, const ExpectRules& rules);

  /// One output event of the run; true when it is the first difference.
  bool event(std::uint64_t cycle, std::uint8_t port, std::uint8_t value);
  /// True when the first difference still waits for the name of the
  /// instruction that wrote it.
  bool needs_writer() const { return differs_ && writer_pending_; }
  /// "FILE:LINE: SOURCE" or "address AAA: DISASSEMBLY" of that instruction.
  void set_writer(const std::string& writer);
  /// The run has ended: expected events left over are a difference.
  void finish();

  bool differs() const { return differs_; }
  /// The first difference, with both lines, for stderr.
  std::string report() const;

 private:
  bool read_expected();
  bool compared(std::uint8_t port) const { return !rules_.ports || (*rules_.ports)[port]; }
  void record_difference(const std::string& actual);

  std::string name_;
  ExpectRules rules_;
  TextLines lines_;
  std::string line_;  // reused, so that an event allocates nothing
  std::optional<ExpectedEvent> expected_;
  bool differs_ = false;
  bool writer_pending_ = false;
  std::string report_;
  std::string writer_;
};

}  // namespace vorel2::sim
