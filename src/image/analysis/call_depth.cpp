/*
 * Computes how deeply calls can nest by decoding each word into its successors and call target,
 * then searching the routines depth first. CallGraph finds a routine's callees by walking its
 * body, and depth recurses into them, keeping finished results. The main program and the interrupt
 * share one graph, so routines already measured for the first are reused for the second, and a
 * cycle met in either marks the whole result as recursive.
 */
#include "image/analysis/call_depth.h"

#include <algorithm>
#include <vector>

#include "isa/decoder.h"

namespace vorel2 {
namespace {

constexpr std::size_t kWords = ProgramMemory::kWords;

struct Flow {
  std::vector<std::size_t> next;    // where control goes on within the routine
  std::optional<std::size_t> call;  // the routine a CALL enters
};

Flow flow_of(std::size_t address, std::uint32_t word) {
  Flow flow;
  std::optional<DecodedWord> d = decode_word(word);
  bool falls_through = true;
  if (d && d->instruction->name == "JUMP") {
    flow.next.push_back(d->address);
    // An unconditional JUMP has its target as sole successor; a conditional one has the next word
    // too.
    falls_through = d->conditional;
  } else if (d && d->instruction->name == "CALL") {
    // The target is kept apart from next, so the callee's words are not walked as part of this
    // body.
    flow.call = d->address;
  } else if (d && d->instruction->name == "RETURN") {
    falls_through = d->conditional;
  } else if (d && d->instruction->name == "RETURNI") {
    falls_through = false;
  }
  // The last word has no successor by falling through.
  if (falls_through && address + 1 < kWords) flow.next.push_back(address + 1);
  return flow;
}

class CallGraph {
 public:
  explicit CallGraph(const ProgramMemory& memory) {
    for (std::size_t a = 0; a < kWords; ++a) flows_.push_back(flow_of(a, memory.word(a)));
  }

  /// The depth of calls below `entry`; sets recursive_ on a cycle.
  std::size_t depth(std::size_t entry) {
    if (state_[entry] == kDone) return depth_[entry];
    // Meeting a routine that is still being measured means it calls itself, directly or through
    // others. Returning 0 cuts the cycle so that the search ends; the first such routine is the
    // one reported.
    if (state_[entry] == kOnPath) {
      if (!recursive_) recursive_routine_ = entry;
      recursive_ = true;
      return 0;
    }
    state_[entry] = kOnPath;
    std::size_t deepest = 0;
    // Each call adds one level: if 000 calls A and A calls B, B gives 0, A gives 1 and 000 gives
    // 2.
    for (std::size_t callee : callees(entry)) deepest = std::max(deepest, 1 + depth(callee));
    state_[entry] = kDone;
    depth_[entry] = deepest;
    return deepest;
  }

  bool recursive() const { return recursive_; }
  std::size_t recursive_routine() const { return recursive_routine_; }

 private:
  enum State { kNew, kOnPath, kDone };

  // The routines that the body of `entry` calls: every CALL that control
  // reaches from the entry without entering a called routine.
  std::vector<std::size_t> callees(std::size_t entry) const {
    std::vector<bool> seen(kWords, false);
    std::vector<std::size_t> work = {entry}, found;
    std::vector<bool> listed(kWords, false);
    seen[entry] = true;
    while (!work.empty()) {
      std::size_t a = work.back();
      work.pop_back();
      const Flow& flow = flows_[a];
      // A routine called from several places is listed once, as repeats cannot change the maximum.
      if (flow.call && !listed[*flow.call]) {
        listed[*flow.call] = true;
        found.push_back(*flow.call);
      }
      for (std::size_t next : flow.next) {
        // Marking addresses when they are queued lets loops in the body end.
        if (!seen[next]) {
          seen[next] = true;
          work.push_back(next);
        }
      }
    }
    return found;
  }

  std::vector<Flow> flows_;
  std::vector<State> state_ = std::vector<State>(kWords, kNew);
  std::vector<std::size_t> depth_ = std::vector<std::size_t>(kWords, 0);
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
  // With main depth 2 and interrupt depth 1 this gives 4. After a cycle the depths are cut short,
  // so no worst case is set.
  if (!result.recursive) result.worst_case = result.main_program + 1 + result.interrupt;
  return result;
}

}  // namespace vorel2
