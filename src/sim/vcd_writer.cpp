/*
 * Turns the core's steps and the stimulus into a value-change dump. The constructor declares the
 * chosen signals and writes the header. After that the observer and listener calls post timed
 * changes to queue_, and before() writes out those older than the current cycle. A signal that was
 * not declared has the index kNone, which post() drops, so callers need not test the groups.
 * finish() must come last, since it empties the queue and closes the file.
 */
#include "sim/vcd_writer.h"

#include <algorithm>

#include "base/text.h"

namespace vorel2::sim {
namespace {

int bits_for(std::size_t largest) {
  // Starts at 1 so that even a largest value of 0 gets a bit. 31 gives 5 and 32 gives 6. The limit
  // of 64 is tested first because shifting a 64-bit value by 64 is undefined.
  int bits = 1;
  while (bits < 64 && (largest >> bits) != 0) ++bits;
  return bits;
}

}  // namespace

std::optional<unsigned> parse_vcd_groups(std::string_view list) {
  unsigned groups = 0;
  // Each turn takes the word before the next comma, so "ports,flags" gives 1 | 4 = 5. An empty
  // word matches no group, which makes an empty list or a trailing comma fail as a whole.
  for (;;) {
    const std::size_t comma = list.find(',');
    const std::string_view word = list.substr(0, comma);
    if (word == "ports") {
      groups |= kVcdPorts;
    } else if (word == "registers") {
      groups |= kVcdRegisters;
    } else if (word == "flags") {
      groups |= kVcdFlags;
    } else if (word == "stack") {
      groups |= kVcdStack;
    } else if (word == "all") {
      groups |= kVcdAll;
    } else {
      return std::nullopt;
    }
    if (comma == std::string_view::npos) return groups;
    list.remove_prefix(comma + 1);
  }
}

std::vector<std::uint8_t> output_ports_of(const Program& program) {
  std::array<bool, 256> written{};
  for (std::size_t a = 0; a < Program::kWords; ++a) {
    const Op& op = program.op(a);
    // A port taken from a register is known only at run time, so one such instruction marks every
    // port.
    if (op.kind == OpKind::kOutputR) written.fill(true);
    if (op.kind == OpKind::kOutputK) written[op.operand] = true;
  }
  std::vector<std::uint8_t> ports;
  for (std::size_t p = 0; p < written.size(); ++p) {
    if (written[p]) ports.push_back(static_cast<std::uint8_t>(p));
  }
  return ports;
}

// The returned index identifies the signal from here on: it selects the entry in variables_ and,
// through code(), the identifier in the file.
std::size_t VcdWriter::declare(unsigned group, std::string name, int width, unsigned value) {
  if ((groups_ & group) == 0) return kNone;
  variables_.push_back({std::move(name), width, value});
  return variables_.size() - 1;
}

VcdWriter::VcdWriter(TextWriter file, const VcdLayout& layout)
    : file_(std::move(file)), groups_(layout.groups) {
  // Ports absent from the layout keep kNone, so changes posted for them are dropped.
  input_variable_.fill(kNone);
  held_variable_.fill(kNone);
  register_variable_.fill(kNone);
  pc_ = declare(kVcdPorts, "pc", 10);
  port_id_ = declare(kVcdPorts, "port_id", 8);
  out_port_ = declare(kVcdPorts, "out_port", 8);
  write_strobe_ = declare(kVcdPorts, "write_strobe", 1);
  read_strobe_ = declare(kVcdPorts, "read_strobe", 1);
  interrupt_ = declare(kVcdPorts, "interrupt", 1);
  for (std::uint8_t port : layout.inputs)
    input_variable_[port] = declare(kVcdPorts, "in_port_" + hex2_text(port), 8);
  for (std::uint8_t port : layout.outputs)
    held_variable_[port] = declare(kVcdPorts, "port_" + hex2_text(port), 8, kUnknown);
  for (std::size_t r = 0; r < 32; ++r)
    register_variable_[r] = declare(kVcdRegisters, layout.register_names[r], 8);
  z_ = declare(kVcdFlags, "z", 1);
  c_ = declare(kVcdFlags, "c", 1);
  ie_ = declare(kVcdFlags, "ie", 1);
  // The width must hold stack_depth itself, not stack_depth - 1, because a full stack has that
  // many entries.
  sp_ = declare(kVcdStack, "sp", bits_for(layout.stack_depth));

  file_.write_line("$version vorel2-sim $end");
  file_.write_line("$timescale 1 ns $end");
  file_.write_line("$scope module vorel2 $end");
  for (std::size_t v = 0; v < variables_.size(); ++v) {
    const Variable& var = variables_[v];
    line_ = "$var wire ";
    line_ += std::to_string(var.width);
    line_ += ' ';
    line_ += code(v);
    line_ += ' ';
    line_ += var.name;
    if (var.width > 1) {
      line_ += " [";
      line_ += std::to_string(var.width - 1);
      line_ += ":0]";
    }
    line_ += " $end";
    file_.write_line(line_);
  }
  file_.write_line("$upscope $end");
  file_.write_line("$enddefinitions $end");
}

// Writes the index in base 94, lowest digit first. 0 gives "!", 93 gives "~", and 94 is the first
// to need two characters. The loop runs at least once so that 0 gets a character too.
std::string VcdWriter::code(std::size_t variable) {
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

void VcdWriter::interrupt_requested(std::uint64_t cycle) { post(cycle, interrupt_, 1); }

void VcdWriter::before(const CoreState& state, const Op* op) {
  const std::uint64_t t = state.cycle;
  // Stimulus of cycles up to t has been applied; nothing earlier can come.
  write_before(t);
  post(t, pc_, state.pc);
  // An interrupt step has no instruction, so it must leave before op is dereferenced.
  if (op == nullptr) {
    post(t + 1, interrupt_, 0);
    return;
  }
  const std::uint8_t* r = state.registers.data();
  switch (op->kind) {
    case OpKind::kOutputK:
    case OpKind::kOutputR: {
      // The registers are read before the instruction runs, so port and value are the ones it
      // uses. An OUTPUT starting at cycle 10 posts port_id and out_port at 10, the strobe as 1 at
      // 11 and 0 at 12, and the held port at 12.
      const std::uint8_t port = op->kind == OpKind::kOutputK ? op->operand : r[op->operand];
      post(t, port_id_, port);
      post(t, out_port_, r[op->x]);
      post(t + 1, write_strobe_, 1);
      post(t + 2, write_strobe_, 0);
      post(t + 2, held_variable_[port], r[op->x]);
      break;
    }
    case OpKind::kInputK:
    case OpKind::kInputR:
      post(t, port_id_, op->kind == OpKind::kInputK ? op->operand : r[op->operand]);
      post(t + 1, read_strobe_, 1);
      post(t + 2, read_strobe_, 0);
      break;
    default: break;
  }
}

// The state after an instruction is the state at its end.
void VcdWriter::after(const CoreState& state) {
  const std::uint64_t t = state.cycle;
  for (std::size_t r = 0; r < 32; ++r) {
    if (state.registers[r] != shown_.registers[r])
      post(t, register_variable_[r], state.registers[r]);
  }
  if (state.z != shown_.z) post(t, z_, state.z ? 1 : 0);
  if (state.c != shown_.c) post(t, c_, state.c ? 1 : 0);
  if (state.ie != shown_.ie) post(t, ie_, state.ie ? 1 : 0);
  if (state.stack_used != shown_.stack_used) post(t, sp_, static_cast<unsigned>(state.stack_used));
  // The pc is not copied because before() posts it at every step without comparing.
  shown_.registers = state.registers;
  shown_.z = state.z;
  shown_.c = state.c;
  shown_.ie = state.ie;
  shown_.stack_used = state.stack_used;
}

void VcdWriter::post(std::uint64_t time, std::size_t variable, unsigned value) {
  if (variable != kNone) queue_.push_back({time, variable, value});
}

void VcdWriter::write_before(std::uint64_t time) {
  // The sort must be stable: changes of equal time have to stay in posting order, since
  // write_time() lets the last one win.
  std::stable_sort(queue_.begin(), queue_.end(),
                   [](const Change& a, const Change& b) { return a.time < b.time; });
  std::size_t done = 0;
  // Changes at exactly this time stay queued, because more may still be posted for it.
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
  // If the first change comes after time 0, the initial values are dumped first with an empty
  // range. That call sets values_dumped_, so the recursion goes one level deep.
  if (!values_dumped_ && time > 0) write_time(0, first, first);
  bool time_written = false;
  // Changes at time 0 become part of the initial values instead of following them.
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
    // Looks ahead for a newer value at the same time. A signal at 0 that is posted as 1 and then 0
    // for one cycle writes nothing: the 1 is superseded and the 0 is already shown.
    for (std::size_t j = i + 1; j < end; ++j)
      later_in_time |= queue_[j].variable == change.variable;
    if (later_in_time || variables_[change.variable].value == change.value) continue;
    // The timestamp waits for the first real change, so a time at which nothing differs leaves no
    // line.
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
    // kUnknown is tested before the value is used, as its bits are all ones and would print as 1.
    // A known 5 in 8 bits prints as b00000101, a space and the identifier, while a one-bit signal
    // has no space.
    line_ += value == kUnknown ? 'x' : value != 0 ? '1' : '0';
  } else {
    line_ += 'b';
    for (int bit = var.width - 1; bit >= 0; --bit)
      line_ += value == kUnknown ? 'x' : ((value >> bit) & 1) != 0 ? '1' : '0';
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
  // With no change ever queued, the initial values have not been written yet.
  if (!values_dumped_) write_time(0, 0, 0);
  // Written only when later than the last timestamp, so times in the file do not repeat or run
  // backwards.
  if (end_cycle > last_time_) write_timestamp(end_cycle);
  file_.close();
}

}  // namespace vorel2::sim
