// Seeded random programs and stimulus, run whole: the observed path (with
// --trace and --vcd) gives the same events, faults and state as the fast
// path, and the dump stays well formed (times rising, one value per signal
// and time) however the stimulus and the strobes interleave.
#include <gtest/gtest.h>

#include <iomanip>
#include <random>
#include <set>
#include <sstream>

#include "isa/decoder.h"
#include "sim_fixture.h"

namespace vorel2::sim {
namespace {

using testing::run_sim;
using testing::RunResult;
using testing::TempFolder;
using testing::Words;

constexpr int kProgramWords = 48;

// A word that decodes, with its jump, call or return kept inside the
// program and OUTPUT and INPUT on a few ports, so that runs loop, call and
// output rather than run off into 00000.
std::uint32_t random_word(std::mt19937& random) {
  for (;;) {
    std::uint32_t word = random() & 0x3FFFF;
    std::optional<DecodedWord> d = decode_word(word);
    if (!d) continue;
    if (d->instruction->form == OperandForm::kAddress) {
      d->address = static_cast<std::uint16_t>(random() % kProgramWords);
      return encode_word(*d);
    }
    if (d->instruction->form == OperandForm::kRegisterAndPort && !d->register_operand) {
      d->k = static_cast<std::uint8_t>(random() % 4);
      return encode_word(*d);
    }
    return word;
  }
}

Words random_program(std::mt19937& random) {
  Words words;
  for (int a = 0; a < kProgramWords; ++a)
    words.push_back({static_cast<std::uint16_t>(a), random_word(random)});
  // An interrupt vector that goes back into the program.
  words.push_back({0x3FF, 0x34000 | static_cast<std::uint32_t>(random() % kProgramWords)});
  // Every third program enables interrupts at once.
  if (random() % 3 == 0) words[0].second = 0x3C001;
  return words;
}

std::string random_stimulus(std::mt19937& random) {
  std::ostringstream text;
  for (int i = 0; i < 40; ++i) {
    const unsigned cycle = random() % 3000;
    if (random() % 4 == 0) {
      text << cycle << " irq\n";
    } else {
      text << cycle << " 0" << random() % 4 << " " << std::hex << std::setw(2) << std::setfill('0')
           << random() % 256 << std::dec << "\n";
    }
  }
  return text.str();
}

// The dump's body: times strictly rising, and no signal twice in one time.
void expect_well_formed(const std::string& vcd, unsigned seed) {
  std::istringstream lines(vcd);
  std::string line;
  bool body = false;
  long long last_time = -1;
  std::set<std::string> changed;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "$enddefinitions $end") body = true;
    if (!body || line.empty() || line[0] == '$') continue;
    if (line[0] == '#') {
      const long long time = std::stoll(line.substr(1));
      EXPECT_GT(time, last_time) << "seed " << seed;
      last_time = time;
      changed.clear();
      continue;
    }
    const std::string id = line[0] == 'b' ? line.substr(line.find(' ') + 1) : line.substr(1);
    EXPECT_TRUE(changed.insert(id).second)
        << "seed " << seed << ": " << id << " twice at " << last_time;
  }
  EXPECT_GT(last_time, 0) << "seed " << seed;
}

TEST(RandomRuns, ObservedPathAgreesWithTheFastPathAndTheDumpIsWellFormed) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    std::mt19937 random(seed);
    TempFolder folder;
    const std::string prog = folder.write_image("prog.hex", random_program(random));
    const std::string stim = folder.write("stim.txt", random_stimulus(random));
    const std::vector<std::string> common = {"--cycles",   "3000", "--stack", "6",
                                             "--stimulus", stim,   "--state"};
    std::vector<std::string> fast = common;
    fast.push_back(prog);
    std::vector<std::string> observed = common;
    observed.insert(observed.end(), {"--trace", "--vcd", folder.file("run.vcd"), prog});

    RunResult a = run_sim(fast);
    RunResult b = run_sim(observed);
    ASSERT_TRUE(a.status == 0 || a.status == 1) << "seed " << seed << "\n" << a.err;
    EXPECT_EQ(a.status, b.status) << "seed " << seed;
    EXPECT_EQ(a.out, b.out) << "seed " << seed;
    // The trace comes first in b's stderr; the fault and the state end both.
    ASSERT_GE(b.err.size(), a.err.size()) << "seed " << seed;
    EXPECT_EQ(b.err.substr(b.err.size() - a.err.size()), a.err) << "seed " << seed;
    expect_well_formed(folder.read("run.vcd"), seed);
  }
}

}  // namespace
}  // namespace vorel2::sim
