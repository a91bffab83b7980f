/*
 * Reads stimulus files into sorted events, periodic interrupts and handshakes, and plays them into
 * a core's state. A line is split into fields and parsed to a meaning or an error, and one bad
 * line undoes the whole file. The player keeps its own positions and pending answers and only
 * points to the Stimulus, which must outlive it and stay unchanged meanwhile. Its caller applies
 * what is due, asks for the next change, runs the core no further than that, and hands over the
 * outputs that happen on the way.
 */
#include "sim/stimulus.h"

#include <algorithm>
#include <memory>

#include "base/text_file.h"
#include "sim/event_line.h"
#include "sim/text_lines.h"
#include "tools/program_messages.h"
#include "tools/text_quoting.h"

namespace vorel2::sim {
namespace {

constexpr const char* kForms =
    "expected 'CYCLE PORT VALUE', 'CYCLE irq', 'CYCLE irq every PERIOD [until CYCLE]' or "
    "'on PORT VALUE set PORT VALUE [after N]'";

std::string not_hex2(const char* what, std::string_view field) {
  return std::string(what) + " " + quoted(field) + " is not two hex digits";
}

std::string not_cycle(const char* what, std::string_view field) {
  return std::string(what) + " " + quoted(field) + " is not a decimal number below 2^63";
}

// "CYCLE irq every PERIOD [until CYCLE]", the first two fields read already.
void parse_periodic(const Fields& f, std::size_t count, std::uint64_t first, StimulusLine& out) {
  PeriodicIrq p;
  p.first = first;
  // The field count is tested before f[4], which has a meaning only in the six-field form. '100
  // irq every 50 until 200' has six fields and asks for requests at 100, 150 and 200.
  if (f[2] != "every" || (count != 4 && count != 6) || (count == 6 && f[4] != "until")) {
    out.error = kForms;
  } else if (!parse_cycle(f[3], p.period) || p.period < 2) {
    out.error = "period " + quoted(f[3]) + " is not a decimal number of at least 2 cycles";
  } else if (count == 6 && !parse_cycle(f[5], p.last)) {
    // Without 'until', p.last stays UINT64_MAX and the comparison below cannot fail, so f[5] is
    // quoted only when it was given.
    out.error = not_cycle("until cycle", f[5]);
  } else if (p.last < p.first) {
    out.error = "until cycle " + quoted(f[5]) + " is before the first request";
  } else {
    out.meaning = p;
  }
}

// "on PORT VALUE set PORT VALUE [after N]".
void parse_handshake(const Fields& f, std::size_t count, StimulusLine& out) {
  Handshake h;
  if ((count != 6 && count != 8) || f[3] != "set" || (count == 8 && f[6] != "after")) {
    out.error = kForms;
  } else if (!parse_hex2(f[1], h.out_port)) {
    out.error = not_hex2("port", f[1]);
  } else if (!parse_hex2(f[2], h.out_value)) {
    out.error = not_hex2("value", f[2]);
  } else if (!parse_hex2(f[4], h.in_port)) {
    out.error = not_hex2("port", f[4]);
  } else if (!parse_hex2(f[5], h.in_value)) {
    out.error = not_hex2("value", f[5]);
  } else if (count == 8 && !parse_cycle(f[7], h.after)) {
    // Without 'after' the delay stays 0, and the answer is due at the cycle of the output itself.
    out.error = not_cycle("delay", f[7]);
  } else {
    out.meaning = h;
  }
}

}  // namespace

StimulusLine parse_stimulus_line(std::string_view line) {
  Fields f;
  const std::size_t count = split_fields(line, f);
  StimulusLine result;
  // Neither a meaning nor an error is set, which read_file passes over.
  if (count == 0) return result;
  // Handled before the count check below, because this form may have eight fields and that check
  // allows six.
  if (f[0] == "on") {
    parse_handshake(f, count, result);
    return result;
  }
  if (count < 2 || count > 6) {
    result.error = kForms;
    return result;
  }
  StimulusEvent event;
  if (!parse_cycle(f[0], event.cycle)) {
    result.error = not_cycle("cycle", f[0]);
  } else if (f[1] == "irq" && count > 2) {
    parse_periodic(f, count, event.cycle, result);
  } else if (count == 2) {
    if (f[1] == "irq") {
      event.irq = true;
      result.meaning = event;
    } else {
      result.error = "expected 'irq' or a port and a value after the cycle, found " + quoted(f[1]);
    }
  } else if (count != 3) {
    result.error = kForms;
  } else if (!parse_hex2(f[1], event.port)) {
    result.error = not_hex2("port", f[1]);
  } else if (!parse_hex2(f[2], event.value)) {
    result.error = not_hex2("value", f[2]);
  } else {
    result.meaning = event;
  }
  return result;
}

namespace {
bool earlier(const StimulusEvent& a, const StimulusEvent& b) {
  if (a.cycle != b.cycle) return a.cycle < b.cycle;
  // The two parts form one 40-bit line number, so the high part has to be compared first.
  if (a.order_high != b.order_high) return a.order_high < b.order_high;
  return a.order_low < b.order_low;
}
}  // namespace

void EventList::sort() {
  bool sorted = true;
  for (std::size_t i = 1; i < size_ && sorted; ++i) sorted = !earlier((*this)[i], (*this)[i - 1]);
  if (sorted) return;  // most files come in order
  std::vector<StimulusEvent> all;
  all.reserve(size_);
  for (std::size_t i = 0; i < size_; ++i) all.push_back((*this)[i]);
  // std::sort does not keep equal elements in order, but the line number breaks ties within a
  // cycle, so the file's order holds.
  std::sort(all.begin(), all.end(), earlier);
  for (std::size_t i = 0; i < size_; ++i) (*this)[i] = all[i];
}

std::optional<std::string> Stimulus::read_file(const std::string& name) {
  // New events stay at the end of events_ until sort() runs after the loop, so cutting back to
  // this size undoes a bad file. Periodic requests and handshakes wait in local vectors for the
  // same purpose.
  const std::size_t before = events_.size();
  auto bad = [&](std::size_t line, const std::string& text) {
    events_.truncate(before);
    return file_message("vorel2-sim", name, line, text);
  };
  std::vector<PeriodicIrq> periodic;
  std::vector<Handshake> handshakes;
  TextLines lines(InputFile::open_for_reading(name));
  std::string line;
  try {
    while (lines.next(line)) {
      StimulusLine parsed = parse_stimulus_line(line);
      if (!parsed.error.empty()) return bad(lines.number(), parsed.error);
      if (auto* e = std::get_if<StimulusEvent>(&parsed.meaning)) {
        // lines_ counts the lines of the files read before, so a later file's line ranks after
        // theirs in the same cycle. The number is split to fit the 16-byte event: 4294967301 is
        // stored as low 5 and high 1.
        const std::uint64_t order = lines_ + lines.number();
        e->order_low = static_cast<std::uint32_t>(order);
        e->order_high = static_cast<std::uint8_t>(order >> 32);
        events_.push_back(*e);
      } else if (auto* p = std::get_if<PeriodicIrq>(&parsed.meaning)) {
        periodic.push_back(*p);
      } else if (auto* h = std::get_if<Handshake>(&parsed.meaning)) {
        handshakes.push_back(*h);
      }
    }
  } catch (const BadLine& line_error) {
    // TextLines counts a line before it throws, so number() already names the bad one.
    return bad(lines.number(), line_error.text);
  }
  lines_ += lines.number();
  events_.sort();
  periodic_.insert(periodic_.end(), periodic.begin(), periodic.end());
  handshakes_.insert(handshakes_.end(), handshakes.begin(), handshakes.end());
  return std::nullopt;
}

std::vector<std::uint8_t> Stimulus::ports_set() const {
  std::array<bool, 256> set{};
  for (std::size_t i = 0; i < events_.size(); ++i) {
    // An interrupt event leaves its port at 0, so counting it would wrongly list input port 0.
    if (!events_[i].irq) set[events_[i].port] = true;
  }
  for (const Handshake& h : handshakes_) set[h.in_port] = true;
  std::vector<std::uint8_t> ports;
  // Walking the flags by index gives ascending ports without duplicates.
  for (std::size_t p = 0; p < set.size(); ++p) {
    if (set[p]) ports.push_back(static_cast<std::uint8_t>(p));
  }
  return ports;
}

StimulusPlayer::StimulusPlayer(const Stimulus& stimulus) : stimulus_(&stimulus) {
  // next_periodic_ runs parallel to stimulus.periodic(): entry i is the next request of the
  // periodic line i.
  for (const PeriodicIrq& p : stimulus.periodic()) next_periodic_.push_back(p.first);
}

void StimulusPlayer::apply_due(CoreState& state, StimulusListener* listener) {
  const std::uint64_t now = state.cycle;
  const EventList& events = stimulus_->events();
  auto request = [&](std::uint64_t cycle) {
    state.interrupt_line = true;
    if (listener != nullptr) listener->interrupt_requested(cycle);
  };
  while (next_event_ < events.size() && events[next_event_].cycle <= now) {
    // The listener is told the cycle the line asked for, which may be earlier than `now` when an
    // instruction ran past it.
    const StimulusEvent& e = events[next_event_++];
    if (e.irq) {
      request(e.cycle);
    } else {
      state.inputs[e.port] = e.value;
      if (listener != nullptr) listener->input_changed(e.cycle, e.port, e.value);
    }
  }
  const std::vector<PeriodicIrq>& periodic = stimulus_->periodic();
  for (std::size_t i = 0; i < periodic.size(); ++i) {
    std::uint64_t& next = next_periodic_[i];
    if (next > now || next > periodic[i].last) continue;
    // Requests that fall between two instructions all come down to one:
    // the line is active from the latest of them.
    const std::uint64_t steps = (now - next) / periodic[i].period;
    next += steps * periodic[i].period;
    request(next);
    // Held at UINT64_MAX rather than wrapping round to a small cycle, which would be due again at
    // once.
    next = next > UINT64_MAX - periodic[i].period ? UINT64_MAX : next + periodic[i].period;
  }
  // Answers come after the file's events, so when both set one port in the same call, the answer's
  // value stays.
  std::size_t done = 0;
  while (done < answers_.size() && answers_[done].cycle <= now) {
    const Answer& a = answers_[done++];
    state.inputs[a.port] = a.value;
    if (listener != nullptr) listener->input_changed(a.cycle, a.port, a.value);
  }
  answers_.erase(answers_.begin(), answers_.begin() + static_cast<std::ptrdiff_t>(done));
}

std::uint64_t StimulusPlayer::next_cycle() const {
  std::uint64_t next = UINT64_MAX;
  const EventList& events = stimulus_->events();
  if (next_event_ < events.size()) next = events[next_event_].cycle;
  const std::vector<PeriodicIrq>& periodic = stimulus_->periodic();
  for (std::size_t i = 0; i < periodic.size(); ++i) {
    // A periodic line that is past its last cycle no longer counts. Otherwise the run would keep
    // stopping for requests that apply_due skips.
    if (next_periodic_[i] <= periodic[i].last) next = std::min(next, next_periodic_[i]);
  }
  if (!answers_.empty()) next = std::min(next, answers_.front().cycle);
  return next;
}

bool StimulusPlayer::answer(std::uint64_t cycle, std::uint8_t port, std::uint8_t value) {
  bool answered = false;
  // All matching handshakes are taken, so one output can set several inputs.
  for (const Handshake& h : stimulus_->handshakes()) {
    if (h.out_port != port || h.out_value != value) continue;
    // An output at cycle 40 with a delay of 10 is answered at 50. A sum too large for 64 bits is
    // held at UINT64_MAX.
    const std::uint64_t at = h.after > UINT64_MAX - cycle ? UINT64_MAX : cycle + h.after;
    const auto place =
        std::upper_bound(answers_.begin(), answers_.end(), at,
                         [](std::uint64_t t, const Answer& a) { return t < a.cycle; });
    // upper_bound places the answer after those of the same cycle, so the later one is applied
    // last and holds. The order also lets apply_due take due answers from the front.
    answers_.insert(place, Answer{at, h.in_port, h.in_value});
    answered = true;
  }
  return answered;
}

}  // namespace vorel2::sim
