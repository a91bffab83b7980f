// Every instruction at its edges, one instruction at a time from a state the
// case sets up. Each expected value is worked out from the rules of the core
// (result modulo 256; C the carry out of bit 7 or the borrow; Z the result
// being 0; LOAD, INPUT and OUTPUT leave the flags alone), not from the code.
#include <gtest/gtest.h>

#include <vector>

#include "sim/core.h"
#include "sim_fixture.h"

namespace vorel2::sim {
namespace {

using testing::memory_of;
using testing::Words;

// The codes with sX = s01, written out from the instruction formats:
// constant form  0 0 ooo XXXXX KKKKKKKK, register form 0 1 ooo XXXXX YYYYY 000
// with sY = s02.
constexpr std::uint32_t kLoad = 0x00000, kAnd = 0x02000, kOr = 0x04000, kXor = 0x06000,
                        kAdd = 0x08000, kAddcy = 0x0A000, kSub = 0x0C000, kSubcy = 0x0E000;
// The constant takes the low eight bits, so a value above FF would run into the sX field, which
// starts at bit 8. k(kAdd, 0x01) gives 08101: ADD s01, 01.
constexpr std::uint32_t k(std::uint32_t op, std::uint32_t constant) {
  return op | 0x00100 | constant;
}
// The register number sits at bit 8 for sX and at bit 3 for sY, so 0x00100 is s01 and 0x00010 is
// s02; the low three bits stay 0. r(kAdd) gives 18110.
constexpr std::uint32_t r(std::uint32_t op) { return op | 0x10000 | 0x00100 | 0x00010; }
// Shifts: 10100 XXXXX 0000 dmmf.
constexpr std::uint32_t shift(std::uint32_t last_four_bits) { return 0x28100 | last_four_bits; }
// The top bit of the four is the direction, 1 for right. Clearing it does not always give the left
// shift of the same name: SR0, SR1 and SRA pair up that way (E and 6, F and 7, 8 and 0), but A
// (SRX) becomes 2, which is RL, and C (RR) becomes 4, which is SLX.
constexpr std::uint32_t kSr0 = shift(0xE), kSr1 = shift(0xF), kSrx = shift(0xA), kSra = shift(0x8),
                        kRr = shift(0xC), kSl0 = shift(0x6), kSl1 = shift(0x7), kSlx = shift(0x4),
                        kSla = shift(0x0), kRl = shift(0x2);

// A test name from a case's description: its letters and digits, and its
// place in the table, which keeps names apart.
template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  // Descriptions that differ only in signs or spaces become alike once these turn into
  // underscores, so the index is what makes the name unique within one table. "SR0 81 C=0" at
  // index 0 becomes SR0_81_C_0_0.
  std::string name;
  for (const char* p = info.param.what; *p != 0; ++p) {
    // Plain ASCII ranges keep the result independent of the locale and of whether char is signed.
    const bool alnum =
        (*p >= '0' && *p <= '9') || (*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z');
    name += alnum ? *p : '_';
  }
  return name + "_" + std::to_string(info.index);
}

// Stands in for the world outside the core: it records each output in order so that a test can
// compare the port, the value and the cycle afterwards.
class Outputs final : public OutputPort {
 public:
  bool output(std::uint64_t cycle, std::uint8_t port, std::uint8_t value) override {
    events.push_back({cycle, port, value});
    // With false returned, the runs here still reach their horizon; the output test below gets two
    // events from a single run.
    return false;
  }
  struct Event {
    std::uint64_t cycle;
    std::uint8_t port, value;
  };
  std::vector<Event> events;
};

// The registers and flags that a case sets before its instruction runs. The tables fill it by
// position, so the order of the fields matters: {0x7F, 0x80, true, false} is s01=7F, s02=80, Z=1,
// C=0.
struct Start {
  std::uint8_t s01 = 0;
  std::uint8_t s02 = 0;
  bool z = false;
  bool c = false;
};

// Runs the one instruction at 000 from `start`.
CoreState run_one(std::uint32_t word, Start start) {
  // The state is written after the core is made and before it runs, so that the instruction at 000
  // is the first thing to see it.
  Program program(memory_of({{0x000, word}}));
  Core core(program, kDefaultStackDepth);
  core.state().registers[1] = start.s01;
  core.state().registers[2] = start.s02;
  core.state().z = start.z;
  core.state().c = start.c;
  Outputs port;
  // One instruction takes two cycles, so a horizon of 2 runs exactly one. These checks are EXPECT
  // because a fatal ASSERT cannot be used in a function that returns a value.
  EXPECT_EQ(core.run(2, port, nullptr), Stop::kHorizon);
  EXPECT_EQ(core.state().cycle, 2u);
  // Returned as a copy, since the core ends with this function.
  return core.state();
}

// One row of the register and shift tables. For ADDCY 7F + s02=80 + 1 the sum is 127 + 128 + 1 =
// 256, so result is 00 with both z and c true.
struct RegisterCase {
  // Must point to a string that ends in a zero byte: case_name walks it to make the test's name.
  const char* what;
  std::uint32_t word;
  Start start;
  // What s01 holds afterwards, modulo 256. SUBCY 00 - FF - 1 is -256, which leaves 00 with the
  // borrow set.
  std::uint8_t result;
  bool z;
  bool c;
};

// Shared by the arithmetic and the shift tables, as both need only a start state and a look at
// s01, s02, the flags and the program counter.
class RegisterInstruction : public ::testing::TestWithParam<RegisterCase> {};

// A flag the instruction fails to write shows up where the start differs from the expected value:
// ADD 7F + 01 starts with both flags set and must end with both clear.
TEST_P(RegisterInstruction, GivesResultAndFlags) {
  const RegisterCase& t = GetParam();
  CoreState s = run_one(t.word, t.start);
  EXPECT_EQ(s.registers[1], t.result) << t.what;
  EXPECT_EQ(s.z, t.z) << t.what << ": Z";
  EXPECT_EQ(s.c, t.c) << t.what << ": C";
  // This holds for the constant forms and the shifts too, where s02 starts at 0 and must stay
  // there.
  EXPECT_EQ(s.registers[2], t.start.s02) << t.what << ": sY is only read";
  EXPECT_EQ(s.pc, 1) << t.what;
}

// Start: s01, s02, Z, C.
const RegisterCase kRegisterCases[] = {
    // LOAD keeps both flags, whatever it loads.
    {"LOAD s01, 00 keeps Z=1 C=1", k(kLoad, 0x00), {0x55, 0, true, true}, 0x00, true, true},
    {"LOAD s01, FF keeps Z=0 C=0", k(kLoad, 0xFF), {0x00, 0, false, false}, 0xFF, false, false},
    {"LOAD s01, 00 keeps Z=0", k(kLoad, 0x00), {0x12, 0, false, true}, 0x00, false, true},
    {"LOAD s01, s02", r(kLoad), {0x00, 0x80, true, false}, 0x80, true, false},
    // AND, OR, XOR clear C and set Z from the result.
    {"AND 7F, 80 is 00", k(kAnd, 0x80), {0x7F, 0, false, true}, 0x00, true, false},
    {"AND FF, 80 is 80", k(kAnd, 0x80), {0xFF, 0, true, true}, 0x80, false, false},
    {"AND FF, s02=FF", r(kAnd), {0xFF, 0xFF, false, true}, 0xFF, false, false},
    {"OR 00, 00 is 00", k(kOr, 0x00), {0x00, 0, false, true}, 0x00, true, false},
    {"OR 7F, s02=80 is FF", r(kOr), {0x7F, 0x80, true, true}, 0xFF, false, false},
    {"XOR FF, FF is 00", k(kXor, 0xFF), {0xFF, 0, false, true}, 0x00, true, false},
    {"XOR 7F, s02=FF is 80", r(kXor), {0x7F, 0xFF, true, false}, 0x80, false, false},
    // ADD: C is the carry out of bit 7; the old C is not added.
    {"ADD 7F + 01 = 80", k(kAdd, 0x01), {0x7F, 0, true, true}, 0x80, false, false},
    {"ADD FF + 01 = 00 carry", k(kAdd, 0x01), {0xFF, 0, false, false}, 0x00, true, true},
    {"ADD 80 + 80 = 00 carry", k(kAdd, 0x80), {0x80, 0, false, false}, 0x00, true, true},
    {"ADD FF + FF = FE carry", k(kAdd, 0xFF), {0xFF, 0, true, false}, 0xFE, false, true},
    {"ADD 00 + 00 with C=1 = 00", k(kAdd, 0x00), {0x00, 0, false, true}, 0x00, true, false},
    {"ADD 7F + s02=80 = FF", r(kAdd), {0x7F, 0x80, true, true}, 0xFF, false, false},
    // ADDCY adds the old C too.
    {"ADDCY FF + 00 + 1 = 00 carry", k(kAddcy, 0x00), {0xFF, 0, false, true}, 0x00, true, true},
    {"ADDCY 7F + 00 + 1 = 80", k(kAddcy, 0x00), {0x7F, 0, true, true}, 0x80, false, false},
    {"ADDCY FF + FF + 1 = FF carry", k(kAddcy, 0xFF), {0xFF, 0, false, true}, 0xFF, false, true},
    {"ADDCY 00 + 00 + 0 = 00", k(kAddcy, 0x00), {0x00, 0, false, false}, 0x00, true, false},
    {"ADDCY 7F + s02=80 + 0 = FF", r(kAddcy), {0x7F, 0x80, true, false}, 0xFF, false, false},
    {"ADDCY 7F + s02=80 + 1 = 00 carry", r(kAddcy), {0x7F, 0x80, false, true}, 0x00, true, true},
    // SUB: C is the borrow, set when op > sX; the old C is not taken.
    {"SUB 00 - 01 = FF borrow", k(kSub, 0x01), {0x00, 0, true, false}, 0xFF, false, true},
    {"SUB 80 - 01 = 7F", k(kSub, 0x01), {0x80, 0, true, true}, 0x7F, false, false},
    {"SUB 7F - 7F = 00", k(kSub, 0x7F), {0x7F, 0, false, true}, 0x00, true, false},
    {"SUB 7F - 80 = FF borrow", k(kSub, 0x80), {0x7F, 0, false, false}, 0xFF, false, true},
    {"SUB FF - FF with C=1 = 00", k(kSub, 0xFF), {0xFF, 0, false, true}, 0x00, true, false},
    {"SUB 80 - s02=FF = 81 borrow", r(kSub), {0x80, 0xFF, false, false}, 0x81, false, true},
    // SUBCY takes the old C as well; the borrow counts it.
    {"SUBCY 00 - 00 - 1 = FF borrow", k(kSubcy, 0x00), {0x00, 0, true, true}, 0xFF, false, true},
    {"SUBCY 01 - 00 - 1 = 00", k(kSubcy, 0x00), {0x01, 0, false, true}, 0x00, true, false},
    {"SUBCY 80 - 7F - 1 = 00", k(kSubcy, 0x7F), {0x80, 0, false, true}, 0x00, true, false},
    {"SUBCY FF - FF - 1 = FF borrow", k(kSubcy, 0xFF), {0xFF, 0, false, true}, 0xFF, false, true},
    {"SUBCY 7F - FF - 0 = 80 borrow", k(kSubcy, 0xFF), {0x7F, 0, true, false}, 0x80, false, true},
    {"SUBCY 00 - 00 - 0 = 00", k(kSubcy, 0x00), {0x00, 0, false, false}, 0x00, true, false},
    {"SUBCY 00 - s02=FF - 1 = 00 borrow", r(kSubcy), {0x00, 0xFF, false, true}, 0x00, true, true},
};
// The prefix Core, together with the fixture's name, keeps these tests apart from the shifts,
// whose indices also start at 0.
INSTANTIATE_TEST_SUITE_P(Core, RegisterInstruction, ::testing::ValuesIn(kRegisterCases),
                         case_name<RegisterCase>);

// Shifts and rotates: C gets the bit shifted out, Z the result being 0.
const RegisterCase kShiftCases[] = {
    {"SR0 81 C=0", kSr0, {0x81, 0, true, false}, 0x40, false, true},
    {"SR0 81 C=1", kSr0, {0x81, 0, true, true}, 0x40, false, true},
    {"SR0 01 to zero", kSr0, {0x01, 0, false, false}, 0x00, true, true},
    {"SR0 FE C=1", kSr0, {0xFE, 0, false, true}, 0x7F, false, false},
    {"SR1 00 C=0", kSr1, {0x00, 0, true, false}, 0x80, false, false},
    {"SR1 01 C=1", kSr1, {0x01, 0, false, true}, 0x80, false, true},
    {"SRX 80 C=0 keeps bit 7", kSrx, {0x80, 0, true, false}, 0xC0, false, false},
    {"SRX 01 C=1 to zero", kSrx, {0x01, 0, false, true}, 0x00, true, true},
    {"SRX 7F C=1", kSrx, {0x7F, 0, false, true}, 0x3F, false, true},
    {"SRA 00 C=1 takes C into bit 7", kSra, {0x00, 0, true, true}, 0x80, false, false},
    {"SRA 01 C=0 to zero", kSra, {0x01, 0, false, false}, 0x00, true, true},
    {"SRA 01 C=1", kSra, {0x01, 0, false, true}, 0x80, false, true},
    {"RR 01 C=0", kRr, {0x01, 0, false, false}, 0x80, false, true},
    {"RR 02 C=1", kRr, {0x02, 0, false, true}, 0x01, false, false},
    {"RR 00 C=1", kRr, {0x00, 0, false, true}, 0x00, true, false},
    {"SL0 81 C=0", kSl0, {0x81, 0, false, false}, 0x02, false, true},
    {"SL0 80 C=1 to zero", kSl0, {0x80, 0, false, true}, 0x00, true, true},
    {"SL0 7F C=1", kSl0, {0x7F, 0, true, true}, 0xFE, false, false},
    {"SL1 00 C=1", kSl1, {0x00, 0, true, true}, 0x01, false, false},
    {"SL1 80 C=0", kSl1, {0x80, 0, false, false}, 0x01, false, true},
    {"SLX 01 C=0 keeps bit 0", kSlx, {0x01, 0, false, false}, 0x03, false, false},
    {"SLX 80 C=1 to zero", kSlx, {0x80, 0, false, true}, 0x00, true, true},
    {"SLX FF C=0", kSlx, {0xFF, 0, false, false}, 0xFF, false, true},
    {"SLA 00 C=1 takes C into bit 0", kSla, {0x00, 0, true, true}, 0x01, false, false},
    {"SLA 80 C=0 to zero", kSla, {0x80, 0, false, false}, 0x00, true, true},
    {"SLA 80 C=1", kSla, {0x80, 0, false, true}, 0x01, false, true},
    {"RL 80 C=0", kRl, {0x80, 0, false, false}, 0x01, false, true},
    {"RL 40 C=1", kRl, {0x40, 0, false, true}, 0x80, false, false},
    {"RL 00 C=1", kRl, {0x00, 0, false, true}, 0x00, true, false},
};
// The rows separate rotates from shifts through C. RR 02 with C=1 gives 01, since the old C does
// not enter, while SRA 01 with C=1 gives 80: the old C goes into bit 7 and the 1 shifted out
// becomes the new C.
INSTANTIATE_TEST_SUITE_P(Shifts, RegisterInstruction, ::testing::ValuesIn(kShiftCases),
                         case_name<RegisterCase>);

// JUMP, CALL and RETURN with each flag test, taken and not. The codes:
// JUMP f, aaa 1101 0 1 CC A; CALL f, aaa 1101 1 1 CC A; RETURN f 10010 1 CC 0.
struct FlagTestCase {
  // Also the source of the test's name, so it must not be null.
  const char* what;
  std::uint32_t word;
  bool z;
  bool c;
  // Whether the flag test holds for z and c; it selects which program counter and stack depth are
  // expected.
  bool taken;
};

class FlagTest : public ::testing::TestWithParam<FlagTestCase> {};

// One body serves three instructions. Not taken, all of them go on to 001 and leave the stack
// alone; taken, RETURN pops, CALL pushes, and JUMP changes only the program counter.
TEST_P(FlagTest, JumpsCallsAndReturnsOnlyWhenItHolds) {
  const FlagTestCase& t = GetParam();
  ProgramMemory memory = memory_of({{0x000, t.word}});
  Program program(memory);
  Core core(program, kDefaultStackDepth);
  core.state().z = t.z;
  core.state().c = t.c;
  core.state().stack[0] = 0x2AB;  // a return address for RETURN
  // One entry is in place for JUMP and CALL as well, so a stray pop or push shows as a count other
  // than 1.
  core.state().stack_used = 1;
  Outputs port;
  ASSERT_EQ(core.run(2, port, nullptr), Stop::kHorizon);
  const CoreState& s = core.state();
  // The shift keeps the top five of the 18 bits and drops the bit that marks a condition, so 24000
  // and 25000 both give 12 and count as RETURN, and 36123 and 37123 both give 1B and count as
  // CALL.
  const bool is_return = (t.word >> 13) == 0x12;
  const bool is_call = (t.word >> 13) == 0x1B;
  if (!t.taken) {
    EXPECT_EQ(s.pc, 0x001) << t.what;
    EXPECT_EQ(s.stack_used, 1u) << t.what;
  } else if (is_return) {
    // The popped address is used as it stands, with nothing added: the CALL has already stored the
    // address after itself.
    EXPECT_EQ(s.pc, 0x2AB) << t.what;
    EXPECT_EQ(s.stack_used, 0u) << t.what;
  } else {
    EXPECT_EQ(s.pc, 0x123) << t.what;
    EXPECT_EQ(s.stack_used, is_call ? 2u : 1u) << t.what;
    if (is_call) {
      // The stack grows upwards from index 0, so the new entry lands at index 1, above the address
      // set up before the run.
      EXPECT_EQ(s.stack[1], 0x001) << t.what << ": pushes the address after itself";
    }
  }
  EXPECT_EQ(s.z, t.z) << t.what << ": flags unchanged";
  EXPECT_EQ(s.c, t.c) << t.what << ": flags unchanged";
}

// The target 123 is in the low ten bits and CC in the two above them: 35123 tests Z, 35523 NZ,
// 35923 C and 35D23 NC. In the conditional JUMP rows z and c always differ, so a core that tested
// the wrong flag would give the opposite answer.
const FlagTestCase kFlagTestCases[] = {
    {"JUMP Z taken", 0x35123, true, false, true},
    {"JUMP Z not taken", 0x35123, false, true, false},
    {"JUMP NZ taken", 0x35523, false, true, true},
    {"JUMP NZ not taken", 0x35523, true, false, false},
    {"JUMP C taken", 0x35923, false, true, true},
    {"JUMP C not taken", 0x35923, true, false, false},
    {"JUMP NC taken", 0x35D23, true, false, true},
    {"JUMP NC not taken", 0x35D23, false, true, false},
    {"JUMP always", 0x34123, false, false, true},
    {"CALL Z taken", 0x37123, true, true, true},
    {"CALL Z not taken", 0x37123, false, true, false},
    {"CALL NZ taken", 0x37523, false, false, true},
    {"CALL NZ not taken", 0x37523, true, true, false},
    {"CALL C taken", 0x37923, true, true, true},
    {"CALL C not taken", 0x37923, true, false, false},
    {"CALL NC taken", 0x37D23, false, false, true},
    {"CALL NC not taken", 0x37D23, false, true, false},
    {"CALL always", 0x36123, true, true, true},
    {"RETURN Z taken", 0x25000, true, false, true},
    {"RETURN Z not taken", 0x25000, false, false, false},
    {"RETURN NZ taken", 0x25400, false, true, true},
    {"RETURN NZ not taken", 0x25400, true, true, false},
    {"RETURN C taken", 0x25800, false, true, true},
    {"RETURN C not taken", 0x25800, false, false, false},
    {"RETURN NC taken", 0x25C00, true, false, true},
    {"RETURN NC not taken", 0x25C00, true, true, false},
    {"RETURN always", 0x24000, false, false, true},
};
INSTANTIATE_TEST_SUITE_P(Core, FlagTest, ::testing::ValuesIn(kFlagTestCases),
                         case_name<FlagTestCase>);

// The program counter has ten bits, so the address after 3FF is 400 cut down to 000. The wrap is
// checked in the pushed address and again by executing what stands there.
TEST(ProgramCounter, WrapsFrom3FFTo000AndACallThereReturnsTo000) {
  // 3FF: CALL 010; 010: RETURN; 000: LOAD s01, 42.
  ProgramMemory memory = memory_of({{0x3FF, 0x36010}, {0x010, 0x24000}, {0x000, 0x00142}});
  Program program(memory);
  Core core(program, kDefaultStackDepth);
  core.state().pc = 0x3FF;
  Outputs port;
  ASSERT_EQ(core.run(2, port, nullptr), Stop::kHorizon);
  EXPECT_EQ(core.state().pc, 0x010);
  ASSERT_EQ(core.state().stack_used, 1u);
  EXPECT_EQ(core.state().stack[0], 0x000);
  // The horizon is counted from reset, not from the last call: the CALL used cycles 0 and 1, and
  // the four cycles up to 6 run the RETURN and then the LOAD.
  ASSERT_EQ(core.run(6, port, nullptr), Stop::kHorizon);
  EXPECT_EQ(core.state().registers[1], 0x42);
  EXPECT_EQ(core.state().pc, 0x001);
}

// Both addressing forms write s01, first A5 and then 00, so the second read is visible as a
// change.
TEST(Ports, InputReadsThePortNowAndKeepsTheFlags) {
  // INPUT s01, 05 (1 0 00 0 X K) and INPUT s01, (s02) (1 1 00 0 X Y 000).
  ProgramMemory memory = memory_of({{0x000, 0x20105}, {0x001, 0x30110}});
  Program program(memory);
  Core core(program, kDefaultStackDepth);
  core.state().inputs[0x05] = 0xA5;
  core.state().inputs[0x07] = 0x00;
  core.state().registers[2] = 0x07;
  // The flags start opposite to what a result of 00 would give: Z would turn on if INPUT set it,
  // and C would go off if INPUT cleared it as AND does.
  core.state().z = false;
  core.state().c = true;
  Outputs port;
  ASSERT_EQ(core.run(2, port, nullptr), Stop::kHorizon);
  EXPECT_EQ(core.state().registers[1], 0xA5);
  ASSERT_EQ(core.run(4, port, nullptr), Stop::kHorizon);
  EXPECT_EQ(core.state().registers[1], 0x00);
  EXPECT_FALSE(core.state().z) << "reading 00 sets no flag";
  EXPECT_TRUE(core.state().c);
}

// The four instructions start at cycles 0, 2, 4 and 6, so the two outputs carry 2 and 6, not the
// cycles at which they end.
TEST(Ports, OutputGivesAnEventAtItsStartCycleAndKeepsTheFlags) {
  // LOAD s01, 9C; OUTPUT s01, 3F (1 0 00 1 X K); OUTPUT s01, (s02) with s02 = F0.
  ProgramMemory memory =
      memory_of({{0x000, 0x0019C}, {0x001, 0x2213F}, {0x002, 0x00200 | 0xF0}, {0x003, 0x32110}});
  Program program(memory);
  Core core(program, kDefaultStackDepth);
  // Z starts set because the values moved are not zero; an instruction that set Z from its result
  // would clear it.
  core.state().z = true;
  Outputs port;
  ASSERT_EQ(core.run(8, port, nullptr), Stop::kHorizon);
  // Fatal, since the lines below index both events and would read past the end of a shorter list.
  ASSERT_EQ(port.events.size(), 2u);
  EXPECT_EQ(port.events[0].cycle, 2u);
  EXPECT_EQ(port.events[0].port, 0x3F);
  EXPECT_EQ(port.events[0].value, 0x9C);
  EXPECT_EQ(port.events[1].cycle, 6u);
  EXPECT_EQ(port.events[1].port, 0xF0);
  EXPECT_EQ(port.events[1].value, 0x9C);
  EXPECT_TRUE(core.state().z);
}

// Two runs, because the state between them matters: IE must be seen on before the second
// instruction turns it off.
TEST(Interrupts, EnableAndDisableSetIe) {
  // ENABLE INTERRUPT 3C001, DISABLE INTERRUPT 3C000.
  ProgramMemory memory = memory_of({{0x000, 0x3C001}, {0x001, 0x3C000}});
  Program program(memory);
  Core core(program, kDefaultStackDepth);
  Outputs port;
  ASSERT_EQ(core.run(2, port, nullptr), Stop::kHorizon);
  EXPECT_TRUE(core.state().ie);
  ASSERT_EQ(core.run(4, port, nullptr), Stop::kHorizon);
  EXPECT_FALSE(core.state().ie);
}

TEST(Interrupts, ReturniRestoresTheSavedFlagsAndSetsIe) {
  // RETURNI ENABLE 2C001, RETURNI DISABLE 2C000.
  for (auto [word, ie] : {std::pair{0x2C001u, true}, std::pair{0x2C000u, false}}) {
    // Each pass has its own core, so the popped stack and restored flags of the first do not reach
    // the second.
    ProgramMemory memory = memory_of({{0x000, word}});
    Program program(memory);
    Core core(program, kDefaultStackDepth);
    CoreState& s = core.state();
    // The current flags, the saved flags and IE are all set opposite to the outcome, so none of
    // the checks can pass by a value merely being left as it was.
    s.z = false;
    s.c = true;
    s.saved_z = true;
    s.saved_c = false;
    s.ie = !ie;
    s.stack[0] = 0x155;
    s.stack_used = 1;
    Outputs port;
    ASSERT_EQ(core.run(2, port, nullptr), Stop::kHorizon);
    EXPECT_EQ(s.pc, 0x155);
    EXPECT_EQ(s.stack_used, 0u);
    EXPECT_TRUE(s.z);
    EXPECT_FALSE(s.c);
    EXPECT_EQ(s.ie, ie);
  }
}

// A depth of 7 shows that the stack's size comes from the constructor's argument; the slots exist
// from the start, while stack_used says how many are filled.
TEST(Reset, EverythingIsZeroAndTheStackEmpty) {
  ProgramMemory memory;
  Program program(memory);
  Core core(program, 7);
  const CoreState& s = core.state();
  EXPECT_EQ(s.pc, 0);
  EXPECT_EQ(s.cycle, 0u);
  for (std::uint8_t v : s.registers) EXPECT_EQ(v, 0);
  EXPECT_FALSE(s.z || s.c || s.ie || s.saved_z || s.saved_c || s.interrupt_line);
  EXPECT_EQ(s.stack_used, 0u);
  EXPECT_EQ(s.stack.size(), 7u);
}

TEST(Decode, WordsNoInstructionEncodesToAreInvalid) {
  // A bit outside the fields of each format, and a word beyond 18 bits.
  for (std::uint32_t word :
       {0x10001u, 0x24001u, 0x28010u, 0x2800Bu, 0x2C002u, 0x3C002u, 0x3FFFFu, 0x40000u, 0x38000u}) {
    // Only the kind is compared. The word 40000 has just bit 18 set, so a decoder that kept the
    // low 18 bits would take it for 00000, a valid LOAD.
    EXPECT_EQ(Program::decode(word).kind, OpKind::kInvalid) << std::hex << word;
  }
  // The counterpart to the loop: a word of all zeros is a real instruction, LOAD s00, 00, and not
  // an invalid one.
  EXPECT_EQ(Program::decode(0x00000).kind, OpKind::kLoadK);
}

}  // namespace
}  // namespace vorel2::sim
