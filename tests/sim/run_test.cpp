// Whole runs of vorel2-sim in-process: images, stimulus and expected output
// written to a folder of the test's own, then stdout, stderr and the status.
// The programs are given as words, each with the statement it encodes; the
// expected events are worked out from the core's timing (two cycles an
// instruction or interrupt, the first at cycle 0).
#include <gtest/gtest.h>

#include <filesystem>

#include "asm/run_vorel2_asm.h"
#include "sim_fixture.h"

namespace vorel2::sim {
namespace {

using testing::run_sim;
using testing::RunResult;
using testing::TempFolder;
using testing::Words;

constexpr const char* kTry = "Try 'vorel2-sim --help' for more information.\n";

class SimRun : public ::testing::Test {
 protected:
  std::string image(const Words& words) { return folder_.write_image("prog.hex", words); }
  std::string stimulus(const std::string& text) { return folder_.write("stim.txt", text); }
  std::string expect(const std::string& text) { return folder_.write("expect.txt", text); }
  TempFolder folder_;
};

// ---- interrupts ---------------------------------------------------------------

// 000 ENABLE INTERRUPT; 001 JUMP 001; 3FF JUMP 300; 300 OUTPUT s00, 01;
// 301 RETURNI ENABLE.
const Words kIdleWithIsr = {
    {0x000, 0x3C001}, {0x001, 0x34001}, {0x3FF, 0x34300}, {0x300, 0x22001}, {0x301, 0x2C001}};

TEST_F(SimRun, InterruptIsTakenAtTheFirstInstructionStartFromItsCycle) {
  const std::string prog = image(kIdleWithIsr);
  // Requested at 10: taken at 10, JUMP 300 at 12, OUTPUT at 14. At 9 it waits
  // for the start at 10; at 11 for the one at 12.
  for (auto [request, output] : {std::pair{"10", "14 01 00\n"}, std::pair{"9", "14 01 00\n"},
                                 std::pair{"11", "16 01 00\n"}}) {
    RunResult r =
        run_sim({"--stimulus", stimulus(std::string(request) + " irq\n"), "--cycles", "30", prog});
    EXPECT_EQ(r.status, 0) << request;
    EXPECT_EQ(r.out, output) << request;
    EXPECT_EQ(r.err, "") << request;
  }
}

TEST_F(SimRun, TakenInterruptCountsAsAnInstructionAndPushesThePreemptedAddress) {
  // Taken at 10 and the only thing started in 10..11: --cycles 12 ends at the vector.
  RunResult r = run_sim(
      {"--stimulus", stimulus("10 irq\n"), "--cycles", "12", "--state", image(kIdleWithIsr)});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("state at cycle 12:\n  pc 3FF  Z 0  C 0  IE 0"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("  stack 1 of 31: 001\n"), std::string::npos) << r.err;
}

// 000 LOAD s01, 05; 001 SUB s01, 01; 002 JUMP NZ, 001; 003 ENABLE INTERRUPT;
// 004 JUMP 004; 3FF JUMP 200; 200 OUTPUT s01, 02; 201 RETURNI (ENABLE or DISABLE).
Words count_down_then_enable(std::uint32_t returni) {
  return {{0x000, 0x00105}, {0x001, 0x0C101}, {0x002, 0x35401}, {0x003, 0x3C001},
          {0x004, 0x34004}, {0x3FF, 0x34200}, {0x200, 0x22102}, {0x201, returni}};
}

TEST_F(SimRun, RequestIsHeldWhileIeIsZero) {
  // The loop runs 0..20, ENABLE INTERRUPT at 22: the request of cycle 0 is
  // taken at 24, the OUTPUT at 28. RETURNI DISABLE leaves the request of
  // cycle 40 held to the end.
  RunResult r = run_sim({"--stimulus", stimulus("0 irq\n40 irq\n"), "--cycles", "100",
                         image(count_down_then_enable(0x2C000))});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "28 02 00\n");
}

TEST_F(SimRun, TakingClearsEveryRequestUpToItsCycleAndKeepsLaterOnes) {
  // Requests of 0, 6 and 24 are one interrupt (taken at 24); the one of 25
  // is taken after RETURNI ENABLE (30), at 32, with its OUTPUT at 36.
  RunResult r = run_sim({"--stimulus", stimulus("25 irq\n0 irq\n6 irq\n24 irq\n"), "--cycles",
                         "100", image(count_down_then_enable(0x2C001))});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "28 02 00\n36 02 00\n");
}

// 000 LOAD s00, FF; 001 ADD s00, 02 (01: Z=0 C=1); 002 ENABLE INTERRUPT;
// 003 JUMP 003; 3FF JUMP 200; 200 LOAD s01, 00; 201 ADD s01, 00 (Z=1 C=0);
// 202 RETURNI ENABLE. Z and C differ, so that neither can pass for the other.
const Words kFlagsAcrossIsr = {{0x000, 0x000FF}, {0x001, 0x08002}, {0x002, 0x3C001},
                               {0x003, 0x34003}, {0x3FF, 0x34200}, {0x200, 0x00100},
                               {0x201, 0x08100}, {0x202, 0x2C001}};

TEST_F(SimRun, InterruptSavesZAndCAndReturniRestoresThem) {
  // Taken at 8; the ISR's ADD at 14 turns both flags over; RETURNI at 16.
  const std::string prog = image(kFlagsAcrossIsr);
  const std::string stim = stimulus("8 irq\n");
  RunResult inside = run_sim({"--stimulus", stim, "--cycles", "16", "--state", prog});
  EXPECT_NE(inside.err.find("  pc 202  Z 1  C 0  IE 0  saved Z 0  saved C 1\n"), std::string::npos)
      << inside.err;
  RunResult after = run_sim({"--stimulus", stim, "--cycles", "18", "--state", prog});
  EXPECT_NE(after.err.find("  pc 003  Z 0  C 1  IE 1  saved Z 0  saved C 1\n"), std::string::npos)
      << after.err;
  EXPECT_NE(after.err.find("  stack 0 of 31\n"), std::string::npos) << after.err;
}

// 000 ENABLE INTERRUPT; 001 JUMP 001; 3FF JUMP 200; 200 CALL 210;
// 201 OUTPUT s01, 03; 202 RETURNI ENABLE; 210 ADD s01, 10; 211 CALL 220;
// 212 RETURN; 220 ADD s01, 01; 221 RETURN.
const Words kNestedCallsInIsr = {{0x000, 0x3C001}, {0x001, 0x34001}, {0x3FF, 0x34200},
                                 {0x200, 0x36210}, {0x201, 0x22103}, {0x202, 0x2C001},
                                 {0x210, 0x08110}, {0x211, 0x36220}, {0x212, 0x24000},
                                 {0x220, 0x08101}, {0x221, 0x24000}};

TEST_F(SimRun, NestedCallsInsideTheServiceRoutine) {
  const std::string prog = image(kNestedCallsInIsr);
  // Taken at 4: JUMP 6, CALL 8, ADD 10, CALL 12, ADD 14 and the innermost
  // RETURN about to start at 16, three deep.
  RunResult deep = run_sim({"--stimulus", stimulus("4 irq\n"), "--until", "221", "--state", prog});
  EXPECT_EQ(deep.status, 0);
  EXPECT_NE(deep.err.find("state at cycle 16:"), std::string::npos) << deep.err;
  EXPECT_NE(deep.err.find("  stack 3 of 31: 001 201 212\n"), std::string::npos) << deep.err;
  // RETURNs at 16 and 18, OUTPUT at 20, RETURNI at 22; the second request
  // (25) is taken at 26 and outputs at 42.
  RunResult both = run_sim({"--stimulus", stimulus("4 irq\n25 irq\n"), "--cycles", "50", prog});
  EXPECT_EQ(both.status, 0);
  EXPECT_EQ(both.out, "20 03 11\n42 03 22\n");
}

TEST_F(SimRun, UntilStopsBeforeTheInterruptDecision) {
  // At 2 the program counter is 001, IE is 1 and the line is active.
  RunResult r =
      run_sim({"--stimulus", stimulus("0 irq\n"), "--until", "1", "--state", image(kIdleWithIsr)});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("state at cycle 2:\n  pc 001  Z 0  C 0  IE 1"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("  stack 0 of 31\n"), std::string::npos) << r.err;
}

// ---- stack faults ---------------------------------------------------------------

TEST_F(SimRun, CallOntoAFullStackIsAFault) {
  // 000 CALL 000: the calls at 0, 2 .. 60 fill 31 entries; the one at 62 faults.
  const std::string prog = image({{0x000, 0x36000}});
  RunResult r = run_sim({prog});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(
      r.err,
      "vorel2-sim: fault at cycle 62, address 000: CALL pushes onto a full stack (depth 31)\n");
  RunResult small = run_sim({"--stack", "4", prog});
  EXPECT_EQ(small.status, 1);
  EXPECT_EQ(small.err,
            "vorel2-sim: fault at cycle 8, address 000: CALL pushes onto a full stack (depth 4)\n");
}

TEST_F(SimRun, ReturnFromAnEmptyStackIsAFaultAndEarlierEventsStayPrinted) {
  // 000 OUTPUT s00, 07; 001 RETURN.
  RunResult r = run_sim({image({{0x000, 0x22007}, {0x001, 0x24000}})});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "0 07 00\n");
  EXPECT_EQ(r.err, "vorel2-sim: fault at cycle 2, address 001: RETURN pops from an empty stack\n");
}

TEST_F(SimRun, ReturniFromAnEmptyStackIsAFault) {
  RunResult r = run_sim({image({{0x000, 0x2C001}})});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "vorel2-sim: fault at cycle 0, address 000: RETURNI pops from an empty stack\n");
}

TEST_F(SimRun, ReturnNotTakenOnAnEmptyStackIsNoFault) {
  // 000 RETURN Z with Z = 0; 001 JUMP 001.
  RunResult r = run_sim({"--cycles", "10", image({{0x000, 0x25000}, {0x001, 0x34001}})});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
}

TEST_F(SimRun, InterruptOntoAFullStackIsAFault) {
  // 000 ENABLE INTERRUPT; 001 CALL 010; 010 CALL 020; 020 JUMP 020;
  // 3FF JUMP 020. With --stack 2 both calls fit; the request of 10 cannot push.
  const Words words = {
      {0x000, 0x3C001}, {0x001, 0x36010}, {0x010, 0x36020}, {0x020, 0x34020}, {0x3FF, 0x34020}};
  RunResult r = run_sim({"--stack", "2", "--stimulus", stimulus("10 irq\n"), image(words)});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(
      r.err,
      "vorel2-sim: fault at cycle 10, address 020: interrupt pushes onto a full stack (depth 2)\n");
  RunResult deeper =
      run_sim({"--stack", "3", "--stimulus", stimulus("10 irq\n"), "--cycles", "20", image(words)});
  EXPECT_EQ(deeper.status, 0);
}

// ---- invalid words and images ---------------------------------------------------

TEST_F(SimRun, InvalidWordIsAFaultOnlyWhenItIsAboutToRun) {
  // 000 OUTPUT s00, 01; 001 3FFFF.
  RunResult r = run_sim({image({{0x000, 0x22001}, {0x001, 0x3FFFF}})});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "0 01 00\n");
  EXPECT_EQ(
      r.err,
      "vorel2-sim: fault at cycle 2, address 001: no instruction encodes to the word 3FFFF\n");
  // 000 JUMP 000 never reaches it.
  RunResult skipped = run_sim({image({{0x000, 0x34000}, {0x001, 0x3FFFF}})});
  EXPECT_EQ(skipped.status, 0);
}

TEST_F(SimRun, ImageThatCannotBeReadIsStatus2) {
  struct Case {
    const char* text;
    const char* error;
  };
  const std::string long_image = [] {
    std::string text;
    for (int i = 0; i < 1025; ++i) text += "00000\r\n";
    return text;
  }();
  const Case cases[] = {
      // The texts are those of the image readers vorel2-image shares.
      {"00000\r\nXYZ\r\n", ":2: 'XYZ' is no hexadecimal word\n"},
      {"00000\r\n40000\r\n", ":2: value 40000 is above 3FFFF (words have 18 bits)\n"},
      {"123456\n", ":1: value 123456 is above 3FFFF (words have 18 bits)\n"},
      {long_image.c_str(), ":1025: more than 1024 words\n"},
  };
  for (const Case& c : cases) {
    const std::string prog = folder_.write("bad.hex", c.text);
    RunResult r = run_sim({prog});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "vorel2-sim: " + prog + c.error);
  }
  RunResult missing = run_sim({folder_.file("missing.hex")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err,
            "vorel2-sim: " + folder_.file("missing.hex") + ": No such file or directory\n");
}

TEST_F(SimRun, ImageOfAnUnknownFormatNeedsFrom) {
  const std::string prog = folder_.write("prog.txt", "22001\n34001\n");
  RunResult r = run_sim({prog});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "vorel2-sim: " + prog +
                ": neither a .dvl source nor an image by its extension (hex, dec, coe, m, mif, "
                "mem, memb, ihex, bin, h, v, vhd); name the format with --from FMT\n");
  RunResult from = run_sim({"--from", "hex", "--cycles", "2", prog});
  EXPECT_EQ(from.status, 0);
  EXPECT_EQ(from.out, "0 01 00\n");
  // An image named .dvl, read as one.
  RunResult dvl =
      run_sim({"--from=hex", "--cycles", "2", folder_.write("image.dvl", "22001\n34001\n")});
  EXPECT_EQ(dvl.status, 0);
  EXPECT_EQ(dvl.out, "0 01 00\n");
}

TEST_F(SimRun, ShortImageAndLowerCaseDigitsAreRead) {
  // 3ffff in lower case at 001; the words after it are 00000.
  const std::string prog = folder_.write("short.hex", "22001\n3ffff\n");
  RunResult r = run_sim({prog});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(
      r.err,
      "vorel2-sim: fault at cycle 2, address 001: no instruction encodes to the word 3FFFF\n");
}

// ---- --cycles and --until ------------------------------------------------------

// 000 OUTPUT s00, 00; 001 JUMP 000: an event at 0, 4, 8, ...
const Words kTicker = {{0x000, 0x22000}, {0x001, 0x34000}};

TEST_F(SimRun, CyclesRunsEveryInstructionThatStartsBeforeIt) {
  const std::string prog = image(kTicker);
  EXPECT_EQ(run_sim({"--cycles", "8", prog}).out, "0 00 00\n4 00 00\n");
  EXPECT_EQ(run_sim({"--cycles=9", prog}).out, "0 00 00\n4 00 00\n8 00 00\n");
  EXPECT_EQ(run_sim({"--cycles", "0", prog}).out, "");
  RunResult whole = run_sim({prog});
  EXPECT_EQ(whole.status, 0);
  // 1,000,000 cycles: events at 0, 4, .., 999996.
  EXPECT_EQ(std::count(whole.out.begin(), whole.out.end(), '\n'), 250000);
  EXPECT_EQ(whole.out.substr(whole.out.size() - 14), "\n999996 00 00\n");
}

TEST_F(SimRun, UntilStopsWhenTheProgramCounterReachesTheAddress) {
  const std::string prog = image(kTicker);
  RunResult r = run_sim({"--until", "001", prog});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "0 00 00\n");
  EXPECT_EQ(run_sim({"--until", "0", prog}).out, "");
  // An address never reached: the run stops by --cycles.
  EXPECT_EQ(run_sim({"--until", "3fF", "--cycles", "5", prog}).out, "0 00 00\n4 00 00\n");
}

// ---- stimulus ------------------------------------------------------------------

TEST_F(SimRun, InputReadsTheLatestStimulusLineAtOrBeforeItsStart) {
  // 000 INPUT s00, 01; 001 OUTPUT s00, 02; 002 JUMP 000: INPUTs at 0, 6, 12, 18.
  // Lines out of order; of the two for cycle 6 the later holds; 13 is seen at 18.
  const Words words = {{0x000, 0x20001}, {0x001, 0x22002}, {0x002, 0x34000}};
  const std::string stim = stimulus(
      "13 01 cc\n6 01 AA\r\n6\t01 BB   # the later line of cycle 6\n# comment only\n\n  5 02 11\n");
  RunResult r = run_sim({"--stimulus", stim, "--cycles", "22", image(words)});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "2 02 00\n8 02 BB\n14 02 BB\n20 02 CC\n");
}

TEST_F(SimRun, OfManyLinesForOneCycleAndPortTheLastInTheFileHolds) {
  // Forty values for port 01 at cycle 6, among lines of earlier and later
  // cycles, enough that a sort which does not keep the file's order shows.
  const Words words = {{0x000, 0x20001}, {0x001, 0x22002}, {0x002, 0x34000}};
  std::string text;
  for (int i = 0; i < 40; ++i) {
    text +=
        "6 01 " + std::string(1, "0123456789ABCDEF"[i / 16]) + "0123456789ABCDEF"[i % 16] + "\n";
    text += std::to_string(100 - i) + " 03 00\n";
    text += std::to_string(i % 5) + " 04 00\n";
  }
  RunResult r = run_sim({"--stimulus", stimulus(text), "--cycles", "10", image(words)});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "2 02 00\n8 02 27\n");
}

TEST_F(SimRun, BadStimulusLineNamesTheFileAndLine) {
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"5", "expected 'CYCLE PORT VALUE' or 'CYCLE irq'"},
      {"5 01 02 03", "expected 'CYCLE PORT VALUE' or 'CYCLE irq'"},
      {"5 01", "expected 'irq' or a port and a value after the cycle, found '01'"},
      {"5 IRQ", "expected 'irq' or a port and a value after the cycle, found 'IRQ'"},
      {"x 01 02", "cycle 'x' is not a decimal number below 2^63"},
      {"-5 01 02", "cycle '-5' is not a decimal number below 2^63"},
      {"9223372036854775808 01 02",
       "cycle '9223372036854775808' is not a decimal number below 2^63"},
      {"5 1 02", "port '1' is not two hex digits"},
      {"5 100 02", "port '100' is not two hex digits"},
      {"5 01 1G", "value '1G' is not two hex digits"},
  };
  const std::string prog = image(kTicker);
  for (const Case& c : cases) {
    const std::string stim = stimulus("0 01 02\n" + std::string(c.line) + "\n");
    RunResult r = run_sim({"--stimulus", stim, prog});
    EXPECT_EQ(r.status, 2) << c.line;
    EXPECT_EQ(r.out, "") << c.line;
    EXPECT_EQ(r.err, "vorel2-sim: " + stim + ":2: " + c.error + "\n") << c.line;
  }
  RunResult largest =
      run_sim({"--stimulus", stimulus("9223372036854775807 01 02\n"), "--cycles", "4", prog});
  EXPECT_EQ(largest.status, 0);
  RunResult missing = run_sim({"--stimulus", folder_.file("none.txt"), prog});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err,
            "vorel2-sim: " + folder_.file("none.txt") + ": No such file or directory\n");
}

// ---- --expect ------------------------------------------------------------------

TEST_F(SimRun, ExpectPassesOnTheSameEventsInAnySpellingOfTheirDigits) {
  RunResult r =
      run_sim({"--cycles", "9", "--expect",
               expect("# events\n0 00 00\n\n4 00 00\n8\t00 00 # last\n"), image(kTicker)});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
}

TEST_F(SimRun, ExpectShowsTheFirstDifferenceWithBothLines) {
  const std::string prog = image(kTicker);
  struct Case {
    const char* expected;
    const char* report;
  };
  const Case cases[] = {
      {"0 00 00\n4 00 01\n8 00 00\n",
       ":2: the output differs from the expected output\n  expected: 4 00 01\n  actual:   4 00 "
       "00\n"},
      {"0 00 00\n4 00 00\n8 00 00\n12 00 00\n",
       ":4: the output differs from the expected output\n  expected: 12 00 00\n  actual:   (the "
       "output ends)\n"},
      {"0 00 00\n4 00 00\n",
       ":3: the output differs from the expected output\n  expected: (the expected output ends)\n"
       "  actual:   8 00 00\n"},
      {"0 00 00\n5 00 00\n8 00 00\n",
       ":2: the output differs from the expected output\n  expected: 5 00 00\n  actual:   4 00 "
       "00\n"},
  };
  for (const Case& c : cases) {
    const std::string exp = expect(c.expected);
    RunResult r = run_sim({"--cycles", "9", "--expect", exp, prog});
    EXPECT_EQ(r.status, 1) << c.expected;
    EXPECT_EQ(r.out, "0 00 00\n4 00 00\n8 00 00\n") << "the events are all printed";
    EXPECT_EQ(r.err, "vorel2-sim: " + exp + c.report) << c.expected;
  }
}

TEST_F(SimRun, MalformedExpectFileIsStatus2BeforeTheRun) {
  const std::string exp = expect("0 00 00\n4 00\n");
  RunResult r = run_sim({"--expect", exp, image(kTicker)});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "vorel2-sim: " + exp + ":2: expected 'CYCLE PORT VALUE'\n");
}

// ---- --trace ------------------------------------------------------------------

// 000 LOAD s01, 05; 001 SUB s01, 05; 002 ENABLE INTERRUPT; 003 JUMP 003.
const Words kTraced = {{0x000, 0x00105}, {0x001, 0x0C105}, {0x002, 0x3C001}, {0x003, 0x34003}};

// The source of kTraced and its map, as vorel2-asm --map writes them; the
// label 'a' is also an address (00A), which the program never reaches.
const char* const kTracedSource =
    "; a comment line\r\n"
    "start: LOAD s01, 05 ;init\r\n"
    "       SUB s01, 05\r\n"
    "a:     ENABLE INTERRUPT\r\n"
    "here:  JUMP here\r\n";

std::string traced_map(const std::string& source) {
  return R"({"version": 1, "program": "prog", "source": ")" + source + R"(",
 "addresses": [
  {"address": "000", "code": "00105", "line": 2, "label": "start", "statement": "LOAD s01, 05"},
  {"address": "001", "code": "0C105", "line": 3, "label": null, "statement": "SUB s01, 05"},
  {"address": "002", "code": "3C001", "line": 4, "label": "a", "statement": "ENABLE INTERRUPT"},
  {"address": "003", "code": "34003", "line": 5, "label": "here", "statement": "JUMP here"}],
 "labels": [{"name": "start", "value": "000", "line": 2, "column": 1},
            {"name": "a", "value": "002", "line": 4, "column": 1},
            {"name": "here", "value": "003", "line": 5, "column": 1}],
 "constants": [], "registers": [], "max_call_depth": 1}
)";
}

TEST_F(SimRun, TraceShowsEachInstructionItsSourceAndWhatChanged) {
  // The map names the source as "prog.dvl": not found in the working folder,
  // it is taken beside the map.
  const std::string prog = image(kTraced);
  folder_.write("prog.dvl", kTracedSource);
  const std::string map = folder_.write("prog.json", traced_map("prog.dvl"));
  RunResult r =
      run_sim({"--trace", "--cycles", "10", "--map", map, "--stimulus", stimulus("8 irq\n"), prog});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "0 000 00105 LOAD s01, 05 | start: LOAD s01, 05 ;init | s01=05\n"
            "2 001 0C105 SUB s01, 05 | SUB s01, 05 | s01=00 Z=1\n"
            "4 002 3C001 ENABLE INTERRUPT | a:     ENABLE INTERRUPT | IE=1\n"
            "6 003 34003 JUMP 003 | here:  JUMP here |\n"
            "8 003 ----- interrupt | | IE=0 stack=1\n");
}

TEST_F(SimRun, TraceWithoutTheMapsSourceOrWithoutAMapShowsNoSourceLines) {
  // The assembler log beside the image is not read.
  const std::string prog = image({{0x000, 0x00105}});
  folder_.write("prog.log", " 000  00105  LOAD s01, 05\r\n");
  const std::string expected = "0 000 00105 LOAD s01, 05 | | s01=05\n";
  EXPECT_EQ(run_sim({"--trace", "--cycles", "2", prog}).err, expected);
  const std::string map =
      folder_.write("prog.json",
                    R"({"version": 1, "program": "prog", "source": "gone.dvl", "addresses": [
  {"address": "000", "code": "00105", "line": 1, "label": null, "statement": "LOAD s01, 05"}],
 "labels": [], "constants": [], "registers": [], "max_call_depth": 0})");
  RunResult r = run_sim({"--trace", "--cycles", "2", "--map", map, prog});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, expected);
}

TEST_F(SimRun, UntilTakesALabelOfTheMapBeforeAnAddress) {
  const std::string prog = image(kTraced);
  const std::string map = folder_.write("prog.json", traced_map("prog.dvl"));
  // 'a' is the label at 002, not the address 00A (never reached).
  RunResult r = run_sim({"--until", "a", "--map", map, "--state", prog});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("  pc 002  "), std::string::npos) << r.err;
  // Without a label of that name, a word of hex digits is an address.
  EXPECT_EQ(run_sim({"--until", "b", "--map", map, "--cycles", "20", prog}).status, 0);
  RunResult none = run_sim({"--until", "there", "--map", map, prog});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err,
            "vorel2-sim: --until 'there': no label of that name in the program, and no address\n");
  // An image without its map has no labels.
  EXPECT_EQ(run_sim({"--until", "here", prog}).err,
            "vorel2-sim: --until 'here': no label of that name in the program, and no address\n");
}

TEST_F(SimRun, AMapThatIsMalformedOrOfAnotherBuildIsStatus2BeforeTheRun) {
  const std::string prog = image(kTraced);
  std::string text = traced_map("prog.dvl");
  text.replace(text.find("0C105"), 5, "0C106");
  const std::string other = folder_.write("other.json", text);
  RunResult r = run_sim({"--map", other, prog});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "vorel2-sim: " + other +
                       ": a map of another build: it gives 0C106 at address 001, the image "
                       "holds 0C105\n");
  const std::string bad = folder_.write("bad.json", R"({"version": 1})");
  EXPECT_EQ(run_sim({"--map", bad, prog}).err, "vorel2-sim: " + bad + ": 'map' has no 'program'\n");
  const std::string dvl = folder_.write("prog.dvl", kTracedSource);
  EXPECT_EQ(run_sim({"--map", bad, dvl}).err,
            "vorel2-sim: --map '" + bad + "': a .dvl program needs no map (it is for an image)\n");
}

TEST_F(SimRun, UntilTakesALabelOfADvlProgram) {
  const std::string dvl = folder_.write("prog.dvl", kTracedSource);
  RunResult r = run_sim({"--until", "a", "--state", dvl});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("  pc 002  "), std::string::npos) << r.err;
}

// ---- --vcd --------------------------------------------------------------------

TEST_F(SimRun, VcdShowsPortsStrobesInputsInterruptAndProgramCounter) {
  // 000 INPUT s00, 01; 001 OUTPUT s00, 02; 002 JUMP 002. Port 01 changes at
  // 3 and the interrupt is requested at 5 (and held: IE is 0).
  const std::string prog = image({{0x000, 0x20001}, {0x001, 0x22002}, {0x002, 0x34002}});
  RunResult r = run_sim({"--vcd", folder_.file("run.vcd"), "--stimulus",
                         stimulus("3 01 5A\n5 irq\n"), "--cycles", "8", prog});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "2 02 00\n");
  EXPECT_EQ(folder_.read("run.vcd"),
            "$version vorel2-sim $end\r\n"
            "$timescale 1 ns $end\r\n"
            "$scope module vorel2 $end\r\n"
            "$var wire 10 ! pc [9:0] $end\r\n"
            "$var wire 8 \" port_id [7:0] $end\r\n"
            "$var wire 8 # out_port [7:0] $end\r\n"
            "$var wire 1 $ write_strobe $end\r\n"
            "$var wire 1 % read_strobe $end\r\n"
            "$var wire 1 & interrupt $end\r\n"
            "$var wire 8 ' in_port_01 [7:0] $end\r\n"
            "$upscope $end\r\n"
            "$enddefinitions $end\r\n"
            "#0\r\n$dumpvars\r\nb0000000000 !\r\nb00000001 \"\r\nb00000000 #\r\n0$\r\n0%\r\n0&\r\n"
            "b00000000 '\r\n$end\r\n"
            "#1\r\n1%\r\n"
            "#2\r\n0%\r\nb0000000001 !\r\nb00000010 \"\r\n"
            "#3\r\n1$\r\nb01011010 '\r\n"
            "#4\r\n0$\r\nb0000000010 !\r\n"
            "#5\r\n1&\r\n"
            "#8\r\n");
}

TEST_F(SimRun, VcdShowsTheInterruptLineFallWhenTaken) {
  // Requested at 10 and taken at 10: high for cycle 10, low from 11.
  RunResult r = run_sim({"--vcd", folder_.file("irq.vcd"), "--stimulus", stimulus("10 irq\n"),
                         "--cycles", "14", image(kIdleWithIsr)});
  EXPECT_EQ(r.status, 0);
  const std::string vcd = folder_.read("irq.vcd");
  EXPECT_NE(vcd.find("#10\r\n1&\r\n#11\r\n0&\r\n#12\r\nb1111111111 !\r\n"), std::string::npos)
      << vcd;
}

TEST_F(SimRun, VcdKeepsTheInterruptLineHighForARequestInTheCycleItWouldFall) {
  // Taken at 10 for the request of 10, the line would fall at 11, where the
  // next request comes: it stays high, with no change at 11. That request is
  // taken at 18, after RETURNI ENABLE (16), and the line falls at 19; its
  // OUTPUT is at 22.
  RunResult r = run_sim({"--vcd", folder_.file("irq.vcd"), "--stimulus",
                         stimulus("10 irq\n11 irq\n"), "--cycles", "24", image(kIdleWithIsr)});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "14 01 00\n22 01 00\n");
  const std::string vcd = folder_.read("irq.vcd");
  EXPECT_NE(vcd.find("#10\r\n1&\r\n#12\r\n"), std::string::npos) << vcd;
  EXPECT_EQ(vcd.find("#11\r\n"), std::string::npos) << vcd;
  EXPECT_NE(vcd.find("#19\r\n0&\r\n"), std::string::npos) << vcd;
}

// ---- the command line ----------------------------------------------------------

TEST_F(SimRun, UsageErrorsAreStatus2WithAHint) {
  const std::string prog = image(kTicker);
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{}, "missing PROGRAM"},
      {{"--cycles"}, "option '--cycles' requires an argument"},
      {{"--cycles", "x", prog}, "invalid number of cycles 'x'"},
      {{"--cycles", "-1", prog}, "invalid number of cycles '-1'"},
      {{"--until", "400", prog},
       "invalid address '400' (1 to 3 hex digits, at most 3FF, or a label)"},
      {{"--until", "0001", prog},
       "invalid address '0001' (1 to 3 hex digits, at most 3FF, or a label)"},
      {{"--until=", prog}, "invalid address '' (1 to 3 hex digits, at most 3FF, or a label)"},
      {{"--stack", "0", prog}, "invalid stack depth '0' (1 to 65535)"},
      {{"--from", "txt", prog},
       "invalid image format 'txt' (hex, dec, coe, m, mif, mem, memb, ihex, bin, h, v, vhd)"},
      {{"--stack", "65536", prog}, "invalid stack depth '65536' (1 to 65535)"},
      {{"--bogus", prog}, "unrecognized option '--bogus'"},
      {{"-x", prog}, "invalid option -- 'x'"},
      {{"--trace=yes", prog}, "option '--trace' doesn't allow an argument"},
      {{prog, prog}, "only one PROGRAM, found also '"},
  };
  for (const Case& c : cases) {
    RunResult r = run_sim(c.args);
    EXPECT_EQ(r.status, 2) << c.error;
    EXPECT_EQ(r.out, "") << c.error;
    EXPECT_EQ(r.err.rfind(std::string("vorel2-sim: ") + c.error, 0), 0u) << r.err;
    EXPECT_EQ(r.err.substr(r.err.find('\n') + 1), kTry) << c.error;
  }
}

TEST_F(SimRun, HelpAndVersionGoToStdoutWithStatus0) {
  RunResult help = run_sim({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: vorel2-sim [OPTIONS] PROGRAM\n", 0), 0u);
  EXPECT_EQ(help.err, "");
  RunResult version = run_sim({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "vorel2-sim 1.20\n");
}

TEST_F(SimRun, DoubleDashEndsTheOptions) {
  const std::string prog = folder_.write_image("-odd.hex", kTicker);
  (void)prog;
  RunResult r = run_sim({"--cycles", "1", "--", folder_.file("-odd.hex")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "0 00 00\n");
}

// ---- a .dvl PROGRAM -------------------------------------------------------------

TEST_F(SimRun, DvlProgramIsAssembledAndRunWithNoFileBesideIt) {
  const std::string prog = folder_.write("prog.dvl",
                                         "; two outputs\n"
                                         "       LOAD s01, 2A\n"
                                         "       OUTPUT s01, 05\n"
                                         "here:  JUMP here\n");
  RunResult r = run_sim({"--cycles", "10", prog});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "2 05 2A\n");
  EXPECT_EQ(r.err, "");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.file(""))) {
    left.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(left, std::vector<std::string>{"prog.dvl"});
}

TEST_F(SimRun, TraceOfADvlShowsItsSourceLines) {
  const std::string prog = folder_.write("prog.dvl",
                                         "CONSTANT port, 05\n"
                                         "\n"
                                         "\tLOAD s01, 2A ; the value\r\n"
                                         "  OUTPUT s01, port\n"
                                         "here: JUMP here\n");
  RunResult r = run_sim({"--trace", "--cycles", "6", prog});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "0 000 0012A LOAD s01, 2A | LOAD s01, 2A ; the value | s01=2A\n"
            "2 001 22105 OUTPUT s01, 05 | OUTPUT s01, port |\n"
            "4 002 34002 JUMP 002 | here: JUMP here |\n");
}

// The diagnostics of a faulty source, as vorel2-asm gives them for the same
// file when it writes only the .hex (so that it needs no templates either).
class DvlDiagnostics : public SimRun, public ::testing::WithParamInterface<bool> {};

TEST_P(DvlDiagnostics, AreThoseOfVorel2AsmWithStatus2) {
  const bool github = GetParam();
  const std::string prog = folder_.write("bad.dvl",
                                         "start: LOAD s00, 01\n"
                                         "       JUMP nowhere\n"
                                         "       ADD s00, 1G\n");
  RunResult sim{0, {}, {}};
  {
    TextWriter out = TextWriter::capture(&sim.out);
    TextWriter err = TextWriter::capture(&sim.err);
    SimEnvironment environment;
    environment.github_actions = github;
    sim.status = run_simulator({prog}, environment, out, err);
  }
  RunResult asm_run{0, {}, {}};
  {
    TextWriter out = TextWriter::capture(&asm_run.out);
    TextWriter err = TextWriter::capture(&asm_run.err);
    AsmEnvironment environment;
    environment.github_actions = github;
    asm_run.status = run_vorel2_asm({"--formats=hex", "-o", folder_.file("asm-out"), prog},
                                    environment, out, err);
  }
  EXPECT_EQ(asm_run.status, 1);
  EXPECT_NE(asm_run.err.find("unknown label 'nowhere'"), std::string::npos) << asm_run.err;
  EXPECT_EQ(sim.status, 2);
  EXPECT_EQ(sim.out, "");
  EXPECT_EQ(sim.err, asm_run.err);
}
INSTANTIATE_TEST_SUITE_P(GccAndGithub, DvlDiagnostics, ::testing::Values(false, true));

TEST_F(SimRun, DvlThatCannotBeReadIsStatus2) {
  RunResult r = run_sim({folder_.file("missing.dvl")});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, folder_.file("missing.dvl") + ": error: cannot read the source: no such file\n");
}

}  // namespace
}  // namespace vorel2::sim
