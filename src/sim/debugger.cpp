/*
 * Runs the core in slices towards a target cycle and decides at each stop whether it counts.
 * Forward moves pass through go, which loops over advance and lets judge_before or judge_after
 * reject a stop, then runs on. Backward moves restore a checkpoint and use the same advance, so
 * core state, stimulus player and held outputs are saved together. sent_until_ stays outside the
 * checkpoints, which keeps replayed events from going out twice. Breakpoints and watches are
 * condensed into one stop table, rebuilt whenever either set changes.
 */
#include "sim/debugger.h"

#include <algorithm>

#include "sim/event_line.h"

namespace vorel2::sim {
namespace {

// A checkpoint every 65536 instructions, twenty kept: the history reaches at
// least 19 * 65536 (over 1.2 million) instructions back.
constexpr std::uint64_t kCheckpointCycles = 65536 * kCyclesPerInstruction;
constexpr std::size_t kCheckpoints = 20;
// A long run looks for a pause request this often (about every 10 ms).
constexpr std::uint64_t kSliceCycles = (1u << 20) * kCyclesPerInstruction;
constexpr std::uint64_t kEventsPerCheck = 256;
// Stands for a pause among the core's stops: a debugger's run has no --until.
constexpr Stop kPaused = Stop::kUntil;

// Relies on the order of the OpKind values: a kind added or moved there can change the answer.
bool writes_register(OpKind kind) {
  return kind <= OpKind::kInputR || (kind >= OpKind::kSr0 && kind <= OpKind::kRl);
}

bool is_output(OpKind kind) { return kind == OpKind::kOutputK || kind == OpKind::kOutputR; }

// Zero is refused here because HitCondition::stops_at divides by the count.
bool parse_count(std::string_view text, std::uint64_t& n) { return parse_cycle(text, n) && n > 0; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

bool Condition::holds(const CoreState& s) const {
  const std::uint8_t r = s.registers[reg];
  switch (kind) {
    case Kind::kAlways: return true;
    case Kind::kZ: return s.z;
    case Kind::kNZ: return !s.z;
    case Kind::kC: return s.c;
    case Kind::kNC: return !s.c;
    case Kind::kCompare: break;
  }
  switch (compare) {
    case Compare::kEq: return r == value;
    case Compare::kNe: return r != value;
    case Compare::kLt: return r < value;
    case Compare::kLe: return r <= value;
    case Compare::kGt: return r > value;
    case Compare::kGe: return r >= value;
  }
  return false;
}

std::optional<Condition> parse_condition(const std::string& text, const DebugInfo& info,
                                         std::uint16_t address, std::string& error) {
  const std::string_view t = trimmed(text);
  Condition c;
  // An empty condition is valid and leaves the default, which always holds.
  if (t.empty()) return c;
  if (t == "Z" || t == "NZ" || t == "C" || t == "NC") {
    c.kind = t == "Z"    ? Condition::Kind::kZ
             : t == "NZ" ? Condition::Kind::kNZ
             : t == "C"  ? Condition::Kind::kC
                         : Condition::Kind::kNC;
    return c;
  }
  // The two-character operators come first: were "<" tried before "<=", "s01 <= 10" would split at
  // "<" and leave "= 10" as the value.
  static constexpr std::pair<std::string_view, Condition::Compare> kOps[] = {
      {"==", Condition::Compare::kEq}, {"!=", Condition::Compare::kNe},
      {"<=", Condition::Compare::kLe}, {">=", Condition::Compare::kGe},
      {"<", Condition::Compare::kLt},  {">", Condition::Compare::kGt}};
  for (auto [op, compare] : kOps) {
    const std::size_t at = t.find(op);
    if (at == std::string_view::npos) continue;
    const std::string_view reg = trimmed(t.substr(0, at));
    const std::string_view value = trimmed(t.substr(at + op.size()));
    // The name is resolved once, at the breakpoint's address; from then on the condition holds the
    // register's number.
    std::optional<std::size_t> r = info.find_register(address, reg);
    if (!r) {
      error.assign(1, '\'');
      error += reg;
      error += "' is no register here";
      return std::nullopt;
    }
    if (!parse_hex2(value, c.value)) {
      error = "the value '" + std::string(value) + "' is not two hex digits";
      return std::nullopt;
    }
    c.kind = Condition::Kind::kCompare;
    c.compare = compare;
    c.reg = static_cast<std::uint8_t>(*r);
    return c;
  }
  error = "a condition is Z, NZ, C, NC or 'REG OP VALUE' with OP one of == != < <= > >=";
  return std::nullopt;
}

// Hits count from 1. With n = 3, kFrom stops at 3, 4, 5 and on, kEvery at 3, 6, 9, and kOnly at 3.
bool HitCondition::stops_at(std::uint64_t hit) const {
  switch (kind) {
    case Kind::kAlways: return true;
    case Kind::kFrom: return hit >= n;
    case Kind::kEvery: return hit % n == 0;
    case Kind::kOnly: return hit == n;
  }
  return true;
}

std::optional<HitCondition> parse_hit_condition(const std::string& text, std::string& error) {
  std::string_view t = trimmed(text);
  HitCondition h;
  if (t.empty()) return h;
  // A bare number means from that hit on; the prefixes below override it.
  h.kind = HitCondition::Kind::kFrom;
  if (t.substr(0, 1) == "%") {
    h.kind = HitCondition::Kind::kEvery;
    t.remove_prefix(1);
  } else if (t.substr(0, 2) == "==") {
    h.kind = HitCondition::Kind::kOnly;
    t.remove_prefix(2);
  }
  if (!parse_count(trimmed(t), h.n)) {
    error = "a hit condition is N, %N or ==N with N a decimal number from 1";
    return std::nullopt;
  }
  return h;
}

class Debugger::Sink final : public OutputPort {
 public:
  explicit Sink(Debugger& d) : d_(d) {}
  bool output(std::uint64_t cycle, std::uint8_t port, std::uint8_t value) override {
    // The held value and the last output are noted on a replay too, since restore has put held_
    // back to an earlier moment.
    d_.held_[port] = value;
    d_.last_output_cycle_ = cycle;
    d_.last_output_port_ = port;
    // A replay after a step back makes the events again: each goes out once.
    bool pause_check = false;
    if (cycle >= d_.sent_until_) {
      // An event at cycle 10 moves the mark to 11, so a replay of cycle 10 falls below it and
      // stays silent.
      d_.sent_until_ = cycle + 1;
      d_.on_output_(cycle, port, value);
      // A run that sends many events looks for a pause request between them
      // too, for a slow pipe makes a slice of the run long.
      pause_check = ++d_.sent_since_check_ >= kEventsPerCheck;
    }
    return d_.player_.answer_output(cycle, port, value) || pause_check;
  }

 private:
  Debugger& d_;
};

Debugger::Debugger(const Program& program, const Stimulus& stimulus, std::size_t stack_depth,
                   std::uint64_t cycles,
                   std::function<void(std::uint64_t, std::uint8_t, std::uint8_t)> on_output)
    : program_(program),
      cycles_(cycles),
      core_(program, stack_depth),
      on_output_(std::move(on_output)),
      player_(stimulus),
      stimulus_ports_(stimulus.ports_set()) {
  held_.fill(-1);
  // The stimulus due at the start goes in before the first checkpoint, so that going back to it
  // shows the same inputs. From here on checkpoints_ is never empty, which replay_to and step_back
  // rely on.
  apply_due_stimulus();
  checkpoint();
}

void Debugger::set_breakpoints(BreakKind kind, std::vector<Breakpoint> breakpoints) {
  std::erase_if(breakpoints_, [kind](const Breakpoint& b) { return b.kind == kind; });
  for (Breakpoint& b : breakpoints) {
    b.kind = kind;
    breakpoints_.push_back(b);
  }
  // Source breakpoints first, then function, then instruction ones: the
  // order in which a stop names its reason.
  std::stable_sort(breakpoints_.begin(), breakpoints_.end(),
                   [](const Breakpoint& a, const Breakpoint& b) { return a.kind < b.kind; });
  rebuild_table();
}

void Debugger::set_watches(std::vector<Watch> watches) {
  watches_ = std::move(watches);
  rebuild_table();
}

// The table holds only addresses worth stopping at. Conditions, hit counts and the port actually
// written are judged after the stop, so a mark may be too broad but must not be missing.
void Debugger::rebuild_table() {
  table_.fill(0);
  watched_ports_.fill(false);
  watched_registers_.fill(false);
  for (const Breakpoint& b : breakpoints_) table_[b.address] |= kStopBefore;
  for (const Watch& w : watches_)
    (w.port ? watched_ports_[w.number] : watched_registers_[w.number]) = true;
  for (std::size_t a = 0; a < Program::kWords; ++a) {
    const Op& op = program_.op(a);
    const bool writes = writes_register(op.kind) && watched_registers_[op.x];
    // The port of a kOutputR is known only when it runs, so one watched port marks all of these
    // instructions; judge_after then compares the real port.
    const bool outputs =
        (op.kind == OpKind::kOutputK && watched_ports_[op.operand]) ||
        (op.kind == OpKind::kOutputR &&
         std::find(watched_ports_.begin(), watched_ports_.end(), true) != watched_ports_.end());
    if (writes || outputs) table_[a] |= kStopAfter;
  }
}

void Debugger::apply_due_stimulus() { player_.apply_due(core_.state(), nullptr); }

void Debugger::checkpoint() {
  const std::uint64_t cycle = state().cycle;
  // A replay passes cycles that already have a checkpoint. Skipping them keeps the deque strictly
  // ascending, as the binary search in replay_to needs.
  if (!checkpoints_.empty() && checkpoints_.back().state.cycle >= cycle) return;
  checkpoints_.push_back({state(), player_, held_});
  if (checkpoints_.size() > kCheckpoints) checkpoints_.pop_front();
}

void Debugger::restore(const Checkpoint& c) {
  core_.state() = c.state;
  player_ = c.player;
  held_ = c.held;
  // A checkpoint is taken only while the run can still go on, so going back leaves the fault
  // behind.
  faulted_ = false;
}

// Runs to `target` (a cycle), applying the stimulus as its cycles come and
// leaving a checkpoint at each multiple of the spacing. The stop table
// applies only with `stops`.
Stop Debugger::advance(std::uint64_t target, bool stops, bool resume,
                       std::optional<std::size_t> depth, bool pausable) {
  static const StopTable kNoStops{};
  Sink sink(*this);
  std::uint64_t pause_at = state().cycle + kSliceCycles;
  for (;;) {
    // The stimulus comes before the checkpoint and the target test, so both a saved state and the
    // state at the target include the inputs of their cycle.
    apply_due_stimulus();
    const std::uint64_t cycle = state().cycle;
    if (cycle % kCheckpointCycles == 0) checkpoint();
    if (cycle >= target) return Stop::kHorizon;
    if (pausable && (cycle >= pause_at || sent_since_check_ >= kEventsPerCheck)) {
      sent_since_check_ = 0;
      if (pause_check_ && pause_check_()) return kPaused;
      pause_at = cycle + kSliceCycles;
    }
    // The slice ends at the nearest of the target, the next checkpoint, the next stimulus and the
    // next pause check. After 70000 instructions, for example, the next checkpoint is due at
    // 131072.
    std::uint64_t horizon = std::min(target, (cycle / kCheckpointCycles + 1) * kCheckpointCycles);
    horizon = std::min(horizon, player_.next_cycle());
    if (pausable) horizon = std::min(horizon, pause_at);
    const Stop stop = core_.run_debug(horizon, sink, stops ? table_ : kNoStops, depth, resume);
    // resume lets the run leave an instruction it already stopped before. It is dropped only once
    // the clock has moved, or a slice that made no progress would stop at the same place again.
    if (state().cycle > cycle) resume = false;
    if (stop == Stop::kFault) faulted_ = true;
    if (stop != Stop::kHorizon) {
      // Inputs due at the stop go in now, so the state on show is the one the next instruction
      // will see.
      apply_due_stimulus();
      return stop;
    }
  }
}

// Returns the reason to stop before the current instruction, or nothing if no breakpoint there
// applies. With `count` false, as in a reverse run, hits stay as they are and hit conditions are
// ignored.
std::optional<StopReason> Debugger::judge_before(bool count) {
  const CoreState& s = state();
  std::optional<StopReason> reason;
  for (Breakpoint& b : breakpoints_) {
    if (b.address != s.pc || !b.condition.holds(s)) continue;
    bool stops = true;
    // Every breakpoint here whose condition holds counts its hit, even after an earlier one has
    // given the reason.
    if (count) stops = b.hit_condition.stops_at(++b.hits);
    if (stops && !reason) {
      reason = b.kind == BreakKind::kSource     ? StopReason::kBreakpoint
               : b.kind == BreakKind::kFunction ? StopReason::kFunctionBreakpoint
                                                : StopReason::kInstructionBreakpoint;
    }
  }
  return reason;
}

bool Debugger::judge_after() const {
  const Op& op = program_.op(core_.last_address());
  if (writes_register(op.kind) && watched_registers_[op.x]) return true;
  // The output must come from the instruction just finished: its cycle plus one instruction's
  // cycles has to equal the present cycle. Otherwise an older output to a watched port would
  // count.
  return is_output(op.kind) && last_output_cycle_ + kCyclesPerInstruction == state().cycle &&
         watched_ports_[last_output_port_];
}

StopReason Debugger::go(Goal goal, std::optional<std::size_t> depth) {
  if (faulted_) return StopReason::kFault;
  if (ended()) return StopReason::kEnd;
  // One cycle past the present is enough to make the core run a single instruction. The stop table
  // is off for that step, so breakpoints do not interfere with it.
  const std::uint64_t target = goal == Goal::kOne ? state().cycle + 1 : cycles_;
  bool resume = true;
  for (;;) {
    const Stop stop = advance(target, goal != Goal::kOne, resume, depth, goal != Goal::kOne);
    resume = true;
    switch (stop) {
      case Stop::kHorizon: return ended() ? StopReason::kEnd : StopReason::kStep;
      case Stop::kFault: return StopReason::kFault;
      case Stop::kUntil: return StopReason::kPause;
      // A stop that judge_before turns down falls out of the switch, and the loop runs on with
      // resume set to get past the same address.
      case Stop::kBefore:
        if (std::optional<StopReason> reason = judge_before(true)) return *reason;
        break;
      case Stop::kAfter:
        // A data breakpoint is reported ahead of a return that the same instruction completes.
        if (judge_after()) return StopReason::kDataBreakpoint;
        if (core_.returned_to_depth()) return StopReason::kStep;
        break;
    }
  }
}

StopReason Debugger::step_in() { return go(Goal::kOne, std::nullopt); }

// Steps once, and runs on only if that left the stack deeper. From depth 2, a call leads to depth
// 3 and the run goes on until it returns to 2; a breakpoint met on the way still ends it early.
StopReason Debugger::step_over() {
  const std::size_t depth = state().stack_used;
  const StopReason reason = go(Goal::kOne, std::nullopt);
  if (reason != StopReason::kStep || state().stack_used <= depth) return reason;
  return go(Goal::kRun, depth);
}

StopReason Debugger::step_out() {
  const std::size_t depth = state().stack_used;
  // At depth 0 there is no caller to return to, and depth - 1 would wrap round to a huge number.
  return depth == 0 ? continue_run() : go(Goal::kRun, depth - 1);
}

StopReason Debugger::continue_run() { return go(Goal::kRun, std::nullopt); }

// Restores the last checkpoint at or before `cycle` and runs the rest with stops and pauses off.
// For the state after 70000 instructions it starts from 65536 and runs 4464. `cycle` must not lie
// before the oldest checkpoint, or std::prev would have nothing to return.
void Debugger::replay_to(std::uint64_t cycle) {
  auto c = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), cycle,
                            [](std::uint64_t t, const Checkpoint& k) { return t < k.state.cycle; });
  restore(*std::prev(c));
  advance(cycle, false, true, std::nullopt, false);
}

StopReason Debugger::step_back() {
  const std::uint64_t now = state().cycle;
  // At the oldest checkpoint there is nothing to go back to, and the state stays as it is.
  if (now > checkpoints_.front().state.cycle) replay_to(now - kCyclesPerInstruction);
  return StopReason::kStep;
}

// Each stretch between two checkpoints, the latest first, is run again with
// the stops on; the last stop in it before the present is the one to go back
// to. A stop before an instruction at a checkpoint belongs to the stretch
// that starts there, one after an instruction ending there to the one before.
StopReason Debugger::reverse_continue() {
  const std::uint64_t now = state().cycle;
  std::uint64_t end = now;
  for (std::size_t i = checkpoints_.size(); i-- > 0;) {
    const Checkpoint& from = checkpoints_[i];
    // A checkpoint at the present itself starts an empty stretch and is passed over.
    if (from.state.cycle >= end) continue;
    restore(from);
    std::optional<std::pair<std::uint64_t, StopReason>> found;
    // The first run of a stretch does not resume, so a breakpoint on the instruction at the
    // checkpoint is seen.
    bool resume = false;
    for (;;) {
      const Stop stop = advance(end, true, resume, std::nullopt, false);
      resume = true;
      const std::uint64_t at = state().cycle;
      // A stop at `end` is left out: it is either the present place or one the later stretch has
      // already judged. Each later find overwrites the one before, which leaves the last.
      if (stop == Stop::kBefore && at < end) {
        if (std::optional<StopReason> reason = judge_before(false)) found = {at, *reason};
      } else if (stop == Stop::kAfter && judge_after() && (at < end || (end != now && at == end))) {
        found = {at, StopReason::kDataBreakpoint};
      } else if (stop != Stop::kBefore && stop != Stop::kAfter) {
        break;
      }
    }
    if (found) {
      // The search ran on to the end of the stretch, so the state has to be brought back to the
      // place found.
      replay_to(found->first);
      return found->second;
    }
    end = from.state.cycle;
  }
  // With no stop in the whole history, the run goes back to its oldest kept state and reports a
  // plain step.
  replay_to(checkpoints_.front().state.cycle);
  return StopReason::kStep;
}

// The old checkpoints would replay a run without the change, so one taken now replaces them all.
// The mark for sent events moves to the present as well: after a step back it could lie ahead, and
// the new run's outputs up to there would be held back as repeats.
void Debugger::state_changed() {
  checkpoints_.clear();
  checkpoint();
  sent_until_ = state().cycle;
}

}  // namespace vorel2::sim
