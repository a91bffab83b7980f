// The stimulus of a run, read from a file of lines:
//
//   CYCLE PORT VALUE                          input PORT reads VALUE from CYCLE on
//   CYCLE irq                                 an interrupt request at CYCLE
//   CYCLE irq every PERIOD [until CYCLE]      one every PERIOD cycles, until inclusive
//   on PORT VALUE set PORT VALUE [after N]    each output of VALUE to PORT sets an
//                                             input port N cycles later
//
// Lines may come in any order; the events are kept sorted by cycle, lines
// of one cycle in the order of the file, so that the later of two lines for
// the same port and cycle is the one that holds. An event takes 16 bytes of
// memory (twice that while a file out of cycle order is sorted), and a
// periodic request or an answer to an output none per request.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sim/core.h"

namespace vorel2::sim {

struct StimulusEvent {
  std::uint64_t cycle = 0;
  std::uint32_t order_low = 0;  ///< the line's place in the file, for ties of one cycle
  std::uint8_t order_high = 0;
  std::uint8_t port = 0;
  std::uint8_t value = 0;
  bool irq = false;
};
static_assert(sizeof(StimulusEvent) == 16, "an event is 16 bytes in memory");

struct PeriodicIrq {
  std::uint64_t first = 0;
  std::uint64_t period = 2;
  std::uint64_t last = UINT64_MAX;  ///< the last cycle a request may come at
};

/// The input that answers an output: when the program writes `out_value`
/// to `out_port`, input `in_port` reads `in_value` from `after` cycles on.
struct Handshake {
  std::uint8_t out_port = 0;
  std::uint8_t out_value = 0;
  std::uint8_t in_port = 0;
  std::uint8_t in_value = 0;
  std::uint64_t after = 0;
};

/// The events in blocks of a fixed size, so that they take 16 bytes each
/// with no array that grows by copying itself.
class EventList {
 public:
  static constexpr std::size_t kBlock = 4096;
  std::size_t size() const { return size_; }
  const StimulusEvent& operator[](std::size_t i) const { return blocks_[i / kBlock][i % kBlock]; }
  StimulusEvent& operator[](std::size_t i) { return blocks_[i / kBlock][i % kBlock]; }
  void push_back(const StimulusEvent& e) {
    if (size_ % kBlock == 0) blocks_.push_back(std::make_unique<StimulusEvent[]>(kBlock));
    (*this)[size_++] = e;
  }
  /// Drops the events from `size` on.
  void truncate(std::size_t size) {
    size_ = std::min(size, size_);
    blocks_.resize((size_ + kBlock - 1) / kBlock);
  }
  /// Sorts by cycle, ties in the order of the file. An unsorted list takes
  /// as much memory again while it is sorted.
  void sort();

 private:
  std::vector<std::unique_ptr<StimulusEvent[]>> blocks_;
  std::size_t size_ = 0;
};

/// A line's meaning: nothing (blank or comment), one of the forms, or an
/// error text.
struct StimulusLine {
  std::variant<std::monostate, StimulusEvent, PeriodicIrq, Handshake> meaning;
  std::string error;
};
StimulusLine parse_stimulus_line(std::string_view line);

class Stimulus {
 public:
  /// Adds the lines of the file `name`. A bad line gives "vorel2-sim: NAME:LINE: TEXT"
  /// and leaves the stimulus as it was before the file. Throws FatalError
  /// when the file cannot be read, std::bad_alloc when memory runs out.
  std::optional<std::string> read_file(const std::string& name);

  const EventList& events() const { return events_; }
  const std::vector<PeriodicIrq>& periodic() const { return periodic_; }
  const std::vector<Handshake>& handshakes() const { return handshakes_; }
  /// The input ports that some line sets, in ascending order.
  std::vector<std::uint8_t> ports_set() const;

 private:
  EventList events_;
  std::vector<PeriodicIrq> periodic_;
  std::vector<Handshake> handshakes_;
  std::uint64_t lines_ = 0;
};

/// What applying the stimulus does, for a dump that shows it.
class StimulusListener {
 public:
  virtual void input_changed(std::uint64_t cycle, std::uint8_t port, std::uint8_t value) = 0;
  virtual void interrupt_requested(std::uint64_t cycle) = 0;

 protected:
  ~StimulusListener() = default;
};

/// The stimulus played through one run: what has been applied, the next
/// periodic requests and the answers to outputs still to come. A copy is a
/// checkpoint of it.
class StimulusPlayer {
 public:
  explicit StimulusPlayer(const Stimulus& stimulus);

  /// Applies everything due at or before the cycle of `state`.
  void apply_due(CoreState& state, StimulusListener* listener);
  /// The cycle of the next change not yet applied; UINT64_MAX for none.
  std::uint64_t next_cycle() const;
  /// An output event of the run; true when it is answered, so that the run
  /// must stop after the instruction to apply the answer in time.
  bool answer_output(std::uint64_t cycle, std::uint8_t port, std::uint8_t value) {
    return !stimulus_->handshakes().empty() && answer(cycle, port, value);
  }

 private:
  bool answer(std::uint64_t cycle, std::uint8_t port, std::uint8_t value);
  struct Answer {
    std::uint64_t cycle;
    std::uint8_t port;
    std::uint8_t value;
  };
  const Stimulus* stimulus_;
  std::size_t next_event_ = 0;
  std::vector<std::uint64_t> next_periodic_;
  std::vector<Answer> answers_;  // by cycle, then in the order they were made
};

}  // namespace vorel2::sim
