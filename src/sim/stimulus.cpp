#include "sim/stimulus.h"

#include <algorithm>

#include "base/text_file.h"
#include "sim/event_line.h"
#include "sim/text_lines.h"

namespace vorel2::sim {
namespace {

std::string quoted(std::string_view text) {
  std::string q(1, '\'');
  q += text;
  q += '\'';
  return q;
}

std::string located(std::string_view name, std::size_t line, const std::string& text) {
  std::string message = "vorel2-sim: ";
  message += name;
  message += ':';
  message += std::to_string(line);
  message += ": ";
  message += text;
  return message;
}

}  // namespace

StimulusLine parse_stimulus_line(std::string_view line) {
  Fields f;
  const std::size_t count = split_fields(line, f);
  StimulusLine result;
  if (count == 0) return result;
  if (count != 2 && count != 3) {
    result.error = "expected 'CYCLE PORT VALUE' or 'CYCLE irq'";
    return result;
  }
  StimulusEvent event;
  if (!parse_cycle(f[0], event.cycle)) {
    result.error = "cycle " + quoted(f[0]) + " is not a decimal number below 2^63";
  } else if (count == 2) {
    if (f[1] == "irq") {
      event.irq = true;
      result.event = event;
    } else {
      result.error = "expected 'irq' or a port and a value after the cycle, found " + quoted(f[1]);
    }
  } else if (!parse_hex2(f[1], event.port)) {
    result.error = "port " + quoted(f[1]) + " is not two hex digits";
  } else if (!parse_hex2(f[2], event.value)) {
    result.error = "value " + quoted(f[2]) + " is not two hex digits";
  } else {
    result.event = event;
  }
  return result;
}

std::optional<std::string> Stimulus::read_file(const std::string& name) {
  TextLines lines(InputFile::open_for_reading(name));
  const std::size_t before = events_.size();
  std::string line;
  while (lines.next(line)) {
    StimulusLine parsed = parse_stimulus_line(line);
    if (!parsed.error.empty()) {
      events_.resize(before);
      return located(name, lines.number(), parsed.error);
    }
    if (parsed.event) events_.push_back(*parsed.event);
  }
  sort();
  return std::nullopt;
}

std::vector<std::uint8_t> Stimulus::ports_set() const {
  std::array<bool, 256> set{};
  for (const StimulusEvent& e : events_) {
    if (!e.irq) set[e.port] = true;
  }
  std::vector<std::uint8_t> ports;
  for (std::size_t p = 0; p < set.size(); ++p) {
    if (set[p]) ports.push_back(static_cast<std::uint8_t>(p));
  }
  return ports;
}

void Stimulus::sort() {
  std::stable_sort(
      events_.begin(), events_.end(),
      [](const StimulusEvent& a, const StimulusEvent& b) { return a.cycle < b.cycle; });
}

}  // namespace vorel2::sim
