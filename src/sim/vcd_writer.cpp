#include "sim/vcd_writer.h"

#include <algorithm>

#include "base/text.h"

namespace vorel2::sim {
namespace {

enum : std::size_t { kPc, kPortId, kOutPort, kWriteStrobe, kReadStrobe, kInterrupt, kFirstInput };

}  // namespace

VcdWriter::VcdWriter(TextWriter file, const std::vector<std::uint8_t>& inputs)
    : file_(std::move(file)), input_variable_(256, 0) {
  variables_ = {{"pc", 10},          {"port_id", 8},     {"out_port", 8},
                {"write_strobe", 1}, {"read_strobe", 1}, {"interrupt", 1}};
  for (std::uint8_t port : inputs) {
    input_variable_[port] = variables_.size();
    variables_.push_back({"in_port_" + hex2_text(port), 8});
  }
  file_.write_line("$version vorel2-sim $end");
  file_.write_line("$timescale 1 ns $end");
  file_.write_line("$scope module vorel2 $end");
  for (std::size_t v = 0; v < variables_.size(); ++v) {
    const Variable& var = variables_[v];
    std::string range = var.width > 1 ? " [" + std::to_string(var.width - 1) + ":0]" : "";
    file_.write_line("$var wire " + std::to_string(var.width) + " " + code(v) + " " + var.name +
                     range + " $end");
  }
  file_.write_line("$upscope $end");
  file_.write_line("$enddefinitions $end");
}

// Identifiers from the printable characters "!" to "~", more than one where
// the ports need it.
std::string VcdWriter::code(std::size_t variable) const {
  std::string id;
  do {
    id += static_cast<char>('!' + variable % 94);
    variable /= 94;
  } while (variable != 0);
  return id;
}

void VcdWriter::input_changed(std::uint64_t cycle, std::uint8_t port, std::uint8_t value) {
  post(cycle, input_variable_[port], value);
}

void VcdWriter::interrupt_requested(std::uint64_t cycle) { post(cycle, kInterrupt, 1); }

void VcdWriter::before(const CoreState& state, const Op* op) {
  const std::uint64_t t = state.cycle;
  // Stimulus of cycles up to t has been applied; nothing earlier can come.
  write_before(t);
  post(t, kPc, state.pc);
  if (op == nullptr) {
    post(t + 1, kInterrupt, 0);
    return;
  }
  const std::uint8_t* r = state.registers.data();
  switch (op->kind) {
    case OpKind::kOutputK:
    case OpKind::kOutputR:
      post(t, kPortId, op->kind == OpKind::kOutputK ? op->operand : r[op->operand]);
      post(t, kOutPort, r[op->x]);
      post(t + 1, kWriteStrobe, 1);
      post(t + 2, kWriteStrobe, 0);
      break;
    case OpKind::kInputK:
    case OpKind::kInputR:
      post(t, kPortId, op->kind == OpKind::kInputK ? op->operand : r[op->operand]);
      post(t + 1, kReadStrobe, 1);
      post(t + 2, kReadStrobe, 0);
      break;
    default: break;
  }
}

void VcdWriter::post(std::uint64_t time, std::size_t variable, unsigned value) {
  queue_.push_back({time, variable, value});
}

void VcdWriter::write_before(std::uint64_t time) {
  std::stable_sort(queue_.begin(), queue_.end(),
                   [](const Change& a, const Change& b) { return a.time < b.time; });
  std::size_t done = 0;
  while (done < queue_.size() && queue_[done].time < time) {
    std::size_t end = done;
    while (end < queue_.size() && queue_[end].time == queue_[done].time) ++end;
    write_time(queue_[done].time, done, end);
    done = end;
  }
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(done));
}

// Within one time only the last change of a variable counts, and only when
// it differs from what the dump shows.
void VcdWriter::write_time(std::uint64_t time, std::size_t first, std::size_t end) {
  if (!values_dumped_ && time > 0) write_time(0, first, first);
  bool time_written = false;
  if (!values_dumped_) {
    for (std::size_t i = first; i < end; ++i)
      variables_[queue_[i].variable].value = queue_[i].value;
    file_.write_line("#0");
    file_.write_line("$dumpvars");
    for (std::size_t v = 0; v < variables_.size(); ++v) write_value(v, variables_[v].value);
    file_.write_line("$end");
    values_dumped_ = true;
    return;
  }
  for (std::size_t i = first; i < end; ++i) {
    const Change& change = queue_[i];
    bool later_in_time = false;
    for (std::size_t j = i + 1; j < end; ++j)
      later_in_time |= queue_[j].variable == change.variable;
    if (later_in_time || variables_[change.variable].value == change.value) continue;
    if (!time_written) {
      write_timestamp(time);
      time_written = true;
      last_time_ = time;
    }
    variables_[change.variable].value = change.value;
    write_value(change.variable, change.value);
  }
}

void VcdWriter::write_value(std::size_t variable, unsigned value) {
  const Variable& var = variables_[variable];
  line_.clear();
  if (var.width == 1) {
    line_ += value != 0 ? '1' : '0';
  } else {
    line_ += 'b';
    for (int bit = var.width - 1; bit >= 0; --bit) line_ += ((value >> bit) & 1) != 0 ? '1' : '0';
    line_ += ' ';
  }
  line_ += code(variable);
  file_.write_line(line_);
}

void VcdWriter::write_timestamp(std::uint64_t time) {
  line_.assign(1, '#');
  line_ += std::to_string(time);
  file_.write_line(line_);
}

void VcdWriter::finish(std::uint64_t end_cycle) {
  write_before(UINT64_MAX);
  if (!values_dumped_) write_time(0, 0, 0);
  if (end_cycle > last_time_) write_timestamp(end_cycle);
  file_.close();
}

}  // namespace vorel2::sim
