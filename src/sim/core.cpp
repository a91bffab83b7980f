/*
 * Executes a decoded program in a single loop, one instruction or one interrupt per turn, until
 * the horizon, a stop address, a fault or a debugger's stop ends it. run and run_debug both enter
 * the template execute, whose two flags keep observer and debugger work out of the plain run. The
 * machine rests in state_ between calls: execute copies the busy part into locals and writes it
 * back through sync before it returns, so the next call goes on where the last one ended.
 */
#include "sim/core.h"

namespace vorel2::sim {
namespace {

constexpr std::uint32_t kAddressMask = 0x3FF;

inline std::uint8_t add(std::uint8_t a, std::uint8_t b, bool carry_in, bool& z, bool& c) {
  // The sum is wider than a byte so that the carry shows: 0xFF + 0 with carry in is 0x100, which
  // sets both c and z. carry_in is a copy, so the caller may pass one flag as both carry_in and c.
  const unsigned sum = unsigned{a} + b + (carry_in ? 1u : 0u);
  c = sum > 0xFF;
  z = (sum & 0xFF) == 0;
  return static_cast<std::uint8_t>(sum);
}

// C is the borrow: set when the subtrahend and the borrow in exceed a.
inline std::uint8_t subtract(std::uint8_t a, std::uint8_t b, bool borrow_in, bool& z, bool& c) {
  // Taken as unsigned, 0xFF plus a borrow is 0x100 and does not wrap to 0. With a = 5, b = 5 and a
  // borrow in, taken is 6, so c is set and the result is 0xFF.
  const unsigned taken = unsigned{b} + (borrow_in ? 1u : 0u);
  c = taken > a;
  const auto result = static_cast<std::uint8_t>(a - taken);
  z = result == 0;
  return result;
}

inline std::uint8_t logic_result(std::uint8_t result, bool& z, bool& c) {
  c = false;
  z = result == 0;
  return result;
}

// Bit 0 goes to C; `fill` (0 or 1) becomes the new bit 7.
inline std::uint8_t shift_right(std::uint8_t v, unsigned fill, bool& z, bool& c) {
  c = (v & 1) != 0;
  const auto result = static_cast<std::uint8_t>((v >> 1) | (fill << 7));
  z = result == 0;
  return result;
}

// Bit 7 goes to C; `fill` (0 or 1) becomes the new bit 0.
inline std::uint8_t shift_left(std::uint8_t v, unsigned fill, bool& z, bool& c) {
  c = (v & 0x80) != 0;
  // The cast drops the old bit 7: 0x81 with fill 0 becomes 0x102, then 0x02.
  const auto result = static_cast<std::uint8_t>((v << 1) | fill);
  z = result == 0;
  return result;
}

inline unsigned bit(bool b) { return b ? 1u : 0u; }

}  // namespace

Core::Core(const Program& program, std::size_t stack_depth) : program_(program) {
  // Both arrays get the same size, since execute uses one index for the two and takes the depth
  // limit from the size of stack.
  state_.stack.assign(stack_depth, 0);
  state_.pushed_by_interrupt.assign(stack_depth, 0);
}

Stop Core::run(std::uint64_t horizon, OutputPort& port, Observer* observer) {
  return observer != nullptr ? execute<true, false>(horizon, port, observer)
                             : execute<false, false>(horizon, port, nullptr);
}

Stop Core::run_debug(std::uint64_t horizon, OutputPort& port, const StopTable& stops,
                     std::optional<std::size_t> depth, bool resume) {
  // Only the pointer is kept, so the table must live until execute returns.
  stops_ = &stops;
  // SIZE_MAX stands for no depth: the stack count never equals it.
  stop_depth_ = depth ? *depth : SIZE_MAX;
  resume_ = resume;
  return execute<false, true>(horizon, port, nullptr);
}

// The loop keeps the hot state in locals, so that stores into the register
// file (bytes, which may alias anything) do not force it back to memory; the
// state object is brought up to date only where someone looks at it.
template <bool kObserved, bool kDebug>
Stop Core::execute(std::uint64_t horizon, OutputPort& port, Observer* observer) {
  CoreState& s = state_;
  std::uint8_t* const r = s.registers.data();
  std::uint16_t* const stack = s.stack.data();
  const std::size_t depth = s.stack.size();
  const Op* const ops = program_.ops().data();
  const std::uint8_t* const inputs = s.inputs.data();

  // From here the locals are the truth. A callback may change inputs, which are read in place, but
  // what it writes to the pc, the flags or the interrupt line is lost at the next sync.
  std::uint32_t pc = s.pc;
  std::uint64_t cycle = s.cycle;
  std::size_t sp = s.stack_used;
  bool z = s.z;
  bool c = s.c;
  bool ie = s.ie;
  bool irq = s.interrupt_line;
  const std::uint32_t until = until_;

  // Registers, stack entries and the saved flags are missing here because the loop writes them
  // straight into the state.
  auto sync = [&] {
    s.pc = static_cast<std::uint16_t>(pc);
    s.cycle = cycle;
    s.stack_used = sp;
    s.z = z;
    s.c = c;
    s.ie = ie;
    s.interrupt_line = irq;
  };
  [[maybe_unused]] const std::uint8_t* const stops = kDebug ? stops_->data() : nullptr;
  // Called before pc, cycle or sp change, so the state stays at the start of the failed
  // instruction or interrupt.
  auto fault = [&](FaultKind kind, bool interrupt) {
    sync();
    fault_ = Fault{kind, cycle, static_cast<std::uint16_t>(pc), interrupt, program_.word(pc)};
    return Stop::kFault;
  };

  // With resume, just the first turn passes its stop; coming back to the same address later stops
  // there again.
  [[maybe_unused]] bool armed = !resume_;
  [[maybe_unused]] bool depth_reached = false;

  while (cycle < horizon) {
    // Stops are checked ahead of interrupts, so a stop address is reported even while an interrupt
    // waits.
    if constexpr (kDebug) {
      if (armed && (stops[pc] & kStopBefore) != 0) {
        sync();
        return Stop::kBefore;
      }
      armed = true;
    } else if (pc == until) {
      sync();
      return Stop::kUntil;
    }
    if (irq && ie) {
      if constexpr (kObserved) {
        sync();
        observer->before(s, nullptr);
      }
      if (sp == depth) return fault(FaultKind::kStackOverflow, true);
      if constexpr (kDebug) s.pushed_by_interrupt[sp] = 1;
      // The instruction at pc has not started, so pc itself is pushed, where a CALL pushes the
      // address after it.
      stack[sp++] = static_cast<std::uint16_t>(pc);
      s.saved_z = z;
      s.saved_c = c;
      // There is one pair of saved flags, and a second interrupt inside the handler would
      // overwrite it; clearing ie holds that off until the program enables interrupts again.
      ie = false;
      irq = false;
      pc = kInterruptVector;
      cycle += kCyclesPerInstruction;
      if constexpr (kObserved) {
        sync();
        observer->after(s);
      }
      // Back to the top, so that the horizon and the stops are checked before the handler's first
      // instruction.
      continue;
    }

    const Op op = ops[pc];
    if constexpr (kObserved) {
      sync();
      observer->before(s, &ops[pc]);
    }
    // Addresses wrap: after 0x3FF comes 0, also as the return address of a CALL there.
    std::uint32_t next = (pc + 1) & kAddressMask;
    std::uint8_t& x = r[op.x];
    // A constant, a register number or a port number, depending on the kind.
    const std::uint8_t k = op.operand;
    switch (op.kind) {
      case OpKind::kLoadK: x = k; break;
      case OpKind::kLoadR: x = r[k]; break;
      case OpKind::kAndK: x = logic_result(x & k, z, c); break;
      case OpKind::kAndR: x = logic_result(x & r[k], z, c); break;
      case OpKind::kOrK: x = logic_result(x | k, z, c); break;
      case OpKind::kOrR: x = logic_result(x | r[k], z, c); break;
      case OpKind::kXorK: x = logic_result(x ^ k, z, c); break;
      case OpKind::kXorR: x = logic_result(x ^ r[k], z, c); break;
      case OpKind::kAddK: x = add(x, k, false, z, c); break;
      case OpKind::kAddR: x = add(x, r[k], false, z, c); break;
      case OpKind::kAddcyK: x = add(x, k, c, z, c); break;
      case OpKind::kAddcyR: x = add(x, r[k], c, z, c); break;
      case OpKind::kSubK: x = subtract(x, k, false, z, c); break;
      case OpKind::kSubR: x = subtract(x, r[k], false, z, c); break;
      case OpKind::kSubcyK: x = subtract(x, k, c, z, c); break;
      case OpKind::kSubcyR: x = subtract(x, r[k], c, z, c); break;

      case OpKind::kInputK: x = inputs[k]; break;
      case OpKind::kInputR: x = inputs[r[k]]; break;
      // An event that asks for a stop ends the run after this instruction.
      case OpKind::kOutputK:
        // The instruction still completes, moving pc and cycle on; then no cycle is below 0 and
        // the loop ends.
        if (port.output(cycle, k, x)) horizon = 0;
        break;
      case OpKind::kOutputR:
        if (port.output(cycle, r[k], x)) horizon = 0;
        break;

      case OpKind::kJumpZ:
        if (!z) break;
        [[fallthrough]];
      case OpKind::kJump: next = op.address; break;
      case OpKind::kJumpNZ:
        if (!z) next = op.address;
        break;
      case OpKind::kJumpC:
        if (c) next = op.address;
        break;
      case OpKind::kJumpNC:
        if (!c) next = op.address;
        break;

      case OpKind::kCallZ:
        // A condition that fails skips the stack check too, so an untaken call on a full stack is
        // no fault.
        if (!z) break;
        goto call;
      case OpKind::kCallNZ:
        if (z) break;
        goto call;
      case OpKind::kCallC:
        if (!c) break;
        goto call;
      case OpKind::kCallNC:
        if (c) break;
        goto call;
      case OpKind::kCall:
      call:
        if (sp == depth) return fault(FaultKind::kStackOverflow, false);
        if constexpr (kDebug) s.pushed_by_interrupt[sp] = 0;
        stack[sp++] = static_cast<std::uint16_t>(next);
        next = op.address;
        break;

      case OpKind::kReturnZ:
        if (!z) break;
        goto pop;
      case OpKind::kReturnNZ:
        if (z) break;
        goto pop;
      case OpKind::kReturnC:
        if (!c) break;
        goto pop;
      case OpKind::kReturnNC:
        if (c) break;
        goto pop;
      case OpKind::kReturn:
      pop:
        if (sp == 0) return fault(FaultKind::kStackUnderflow, false);
        next = stack[--sp];
        // Compared after the pop: with a depth of 2, the return that takes three entries to two
        // stops the run.
        if constexpr (kDebug) depth_reached = sp == stop_depth_;
        break;

      case OpKind::kSr0: x = shift_right(x, 0, z, c); break;
      case OpKind::kSr1: x = shift_right(x, 1, z, c); break;
      // The fill is worked out from the old value before the shift: 0x82 gives 0xC1, keeping its
      // top bit.
      case OpKind::kSrx: x = shift_right(x, x >> 7, z, c); break;
      // The old carry is read before the shift replaces it: 0x01 with c set gives 0x80, and c is
      // set again.
      case OpKind::kSra: x = shift_right(x, bit(c), z, c); break;
      case OpKind::kRr: x = shift_right(x, x & 1u, z, c); break;
      case OpKind::kSl0: x = shift_left(x, 0, z, c); break;
      case OpKind::kSl1: x = shift_left(x, 1, z, c); break;
      case OpKind::kSlx: x = shift_left(x, x & 1u, z, c); break;
      case OpKind::kSla: x = shift_left(x, bit(c), z, c); break;
      case OpKind::kRl: x = shift_left(x, x >> 7, z, c); break;

      case OpKind::kReturniDisable:
      case OpKind::kReturniEnable:
        if (sp == 0) return fault(FaultKind::kStackUnderflow, false);
        next = stack[--sp];
        if constexpr (kDebug) depth_reached = sp == stop_depth_;
        z = s.saved_z;
        c = s.saved_c;
        // If this enables interrupts while the line is active, the next turn takes the interrupt
        // before the instruction returned to.
        ie = op.kind == OpKind::kReturniEnable;
        break;
      case OpKind::kEnableInterrupt: ie = true; break;
      case OpKind::kDisableInterrupt: ie = false; break;
      case OpKind::kInvalid: return fault(FaultKind::kInvalidWord, false);
    }
    // Kept before pc moves on, because the stop after an instruction is looked up by its own
    // address.
    if constexpr (kDebug) last_address_ = static_cast<std::uint16_t>(pc);
    pc = next;
    cycle += kCyclesPerInstruction;
    if constexpr (kObserved) {
      sync();
      observer->after(s);
    }
    if constexpr (kDebug) {
      if (depth_reached || (stops[last_address_] & kStopAfter) != 0) {
        // Tells the two reasons apart; when both hold, the depth is reported.
        returned_to_depth_ = depth_reached;
        sync();
        return Stop::kAfter;
      }
    }
  }
  // The last instruction may end past the horizon: from cycle 0 with horizon 5, instructions start
  // at 0, 2 and 4, and cycle ends at 6.
  sync();
  return Stop::kHorizon;
}

}  // namespace vorel2::sim
