#include "isa/call_depth.h"

#include <algorithm>
#include <array>
#include <vector>

#include "isa/decoder.h"

namespace vorel2 {
namespace {

constexpr std::size_t kWords = ProgramMemory::kWords;

// Where control goes on within the routine from one word: at most a jump's
// target and the next word, in that order.
struct Flow {
  std::array<std::size_t, 2> next{};
  std::size_t next_count = 0;
  std::optional<std::size_t> call;  // the routine a CALL enters

  void go_on_to(std::size_t address) { next[next_count++] = address; }
};

Flow flow_of(std::size_t address, std::uint32_t word) {
  Flow flow;
  std::optional<DecodedWord> d = decode_word(word);
  if (d && control_flow(*d->instruction) == ControlFlow::kJump) flow.go_on_to(d->address);
  if (d && control_flow(*d->instruction) == ControlFlow::kCall) flow.call = d->address;
  bool falls_through = !d || runs_on(*d);
  if (falls_through && address + 1 < kWords) flow.go_on_to(address + 1);
  return flow;
}

class CallGraph {
 public:
  explicit CallGraph(const ProgramMemory& memory) {
    for (std::size_t a = 0; a < kWords; ++a) flows_[a] = flow_of(a, memory.word(a));
  }

  /// The depth of calls below `entry`; sets recursive_ on a cycle.
  std::size_t depth(std::size_t entry) {
    if (state_[entry] == kDone) return depth_[entry];
    if (state_[entry] == kOnPath) {
      if (!recursive_) recursive_routine_ = entry;
      recursive_ = true;
      return 0;
    }
    state_[entry] = kOnPath;
    std::size_t deepest = 0;
    for (CallStep call : callees(entry)) {
      std::size_t below = 1 + depth(call.routine);
      if (below > deepest) {
        deepest = below;
        deepest_call_[entry] = call;
      }
    }
    state_[entry] = kDone;
    depth_[entry] = deepest;
    return deepest;
  }

  /// The calls of the deepest nesting below `entry`, once depth(entry) is
  /// known and the graph holds no cycle.
  std::vector<CallStep> deepest_path(std::size_t entry) const {
    std::vector<CallStep> path;
    for (std::size_t at = entry; depth_[at] > 0; at = deepest_call_[at].routine) {
      path.push_back(deepest_call_[at]);
    }
    return path;
  }

  bool recursive() const { return recursive_; }
  std::size_t recursive_routine() const { return recursive_routine_; }

 private:
  enum State { kNew, kOnPath, kDone };

  // The routines that the body of `entry` calls: every CALL that control
  // reaches from the entry without entering a called routine, the first
  // CALL found of each routine.
  std::vector<CallStep> callees(std::size_t entry) const {
    std::vector<bool> seen(kWords, false);
    std::vector<std::size_t> work = {entry};
    std::vector<CallStep> found;
    std::vector<bool> listed(kWords, false);
    seen[entry] = true;
    while (!work.empty()) {
      std::size_t a = work.back();
      work.pop_back();
      const Flow& flow = flows_[a];
      if (flow.call && !listed[*flow.call]) {
        listed[*flow.call] = true;
        found.push_back({a, *flow.call});
      }
      for (std::size_t i = 0; i < flow.next_count; ++i) {
        const std::size_t next = flow.next[i];
        if (!seen[next]) {
          seen[next] = true;
          work.push_back(next);
        }
      }
    }
    return found;
  }

  std::vector<Flow> flows_ = std::vector<Flow>(kWords);
  std::vector<State> state_ = std::vector<State>(kWords, kNew);
  std::vector<std::size_t> depth_ = std::vector<std::size_t>(kWords, 0);
  std::vector<CallStep> deepest_call_ = std::vector<CallStep>(kWords);
  bool recursive_ = false;
  std::size_t recursive_routine_ = 0;
};

}  // namespace

CallDepth call_depth(const ProgramMemory& memory) {
  CallGraph graph(memory);
  CallDepth result;
  result.main_program = graph.depth(0);
  result.interrupt = graph.depth(kWords - 1);
  result.recursive = graph.recursive();
  result.recursive_routine = graph.recursive_routine();
  if (!result.recursive) {
    result.worst_case = result.main_program + 1 + result.interrupt;
    result.main_calls = graph.deepest_path(0);
    result.interrupt_calls = graph.deepest_path(kWords - 1);
  }
  return result;
}

}  // namespace vorel2
