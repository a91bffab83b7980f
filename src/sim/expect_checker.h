// The --expect check: the output events of a run against a file of the
// events that must occur, in the form of the output. It reads the file
// along with the run, one line per event, and keeps the first difference.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/physical_lines.h"

namespace vorel2::sim {

struct ExpectedEvent {
  std::uint64_t cycle = 0;
  std::uint8_t port = 0;
  std::uint8_t value = 0;
};

class ExpectChecker {
 public:
  /// Reads the whole file once for its form, so that a bad line is a bad
  /// input before the run and not a difference during it. Gives
  /// "vorel2-sim: NAME:LINE: TEXT" for the first bad line. Throws FatalError when
  /// the file cannot be read.
  static std::optional<std::string> check_form(const std::string& name);

  /// Opens the file (already checked) for the run.
  explicit ExpectChecker(const std::string& name);

  /// One output event of the run.
  void event(std::uint64_t cycle, std::uint8_t port, std::uint8_t value);
  /// The run has ended: expected events left over are a difference.
  void finish();

  bool differs() const { return differs_; }
  /// The first difference, with both lines, for stderr.
  const std::string& report() const { return report_; }

 private:
  bool read_expected();
  void record_difference(const std::string& actual);

  std::string name_;
  PhysicalLines lines_;
  std::string line_;  // reused, so that an event allocates nothing
  std::optional<ExpectedEvent> expected_;
  bool differs_ = false;
  std::string report_;
};

}  // namespace vorel2::sim
