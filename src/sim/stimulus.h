// The stimulus of a run: input port values and interrupt requests, each
// from a cycle on, read from a file of lines "CYCLE PORT VALUE" and
// "CYCLE irq". Lines may come in any order; the events are kept sorted by
// cycle, lines of one cycle in the order of the file, so that the later of
// two lines for the same port and cycle is the one that holds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorel2::sim {

struct StimulusEvent {
  std::uint64_t cycle = 0;
  bool irq = false;
  std::uint8_t port = 0;
  std::uint8_t value = 0;
};

/// A line's meaning: an event, nothing (blank or comment), or an error text.
struct StimulusLine {
  std::optional<StimulusEvent> event;
  std::string error;
};
StimulusLine parse_stimulus_line(std::string_view line);

class Stimulus {
 public:
  /// Adds the lines of the file `name`. A bad line gives "vorel2-sim: NAME:LINE: TEXT"
  /// and leaves the stimulus as it was before the file. Throws FatalError
  /// when the file cannot be read.
  std::optional<std::string> read_file(const std::string& name);

  const std::vector<StimulusEvent>& events() const { return events_; }
  /// The input ports that some line sets, in ascending order.
  std::vector<std::uint8_t> ports_set() const;

 private:
  void sort();
  std::vector<StimulusEvent> events_;
};

}  // namespace vorel2::sim
