// A failed close of an output is a failed write: the data may never have
// reached the disk (a full disk or quota on a network file system shows up
// only then), so the run must report it and not "VOREL2 successful.".
#include <gtest/gtest.h>

#include <string>

#include "fake_os/fake_os.h"
#include "in_process_run.h"

namespace vorel2 {
namespace {

class CloseFailure : public InProcessRun {
 protected:
  void SetUp() override {
    InProcessRun::SetUp();
    write("prog.dvl", "CONSTANT max, 10\nstart: LOAD s00, max ; go\nJUMP start\n");
  }
  void TearDown() override {
    fake_os::reset();
    InProcessRun::TearDown();
  }
};

const char kDiskFullReport[] =
    "err number =  61 \nUnexpected Error!\n\n"
    "    Your DVL file would be a useful test case,\n"
    "    so please consider sending it and VOREL2 version details to:- \n\n"
    "         The VOREL2 maintainers\n         VOREL2 assembler project\n\n"
    "         email: vorel2-maintainers@example.org\n\n";

TEST_F(CloseFailure, TheDoubleRunsAWholeAssemblyWhenNothingFails) {
  std::string console;
  EXPECT_EQ(run("prog", &console), 0) << console;
  EXPECT_NE(console.find("\nVOREL2 successful.\n"), std::string::npos) << console;
}

TEST_F(CloseFailure, OfAnyOutputEndsTheRunWithItsCodeAndAFailureStatus) {
  // Every file a run writes, from the first pass file to the last dump.
  const char* const outputs[] = {"pass1.dat", "constant.txt", "pass2.dat", "labels.txt",
                                 "pass3.dat", "pass4.dat",    "pass5.dat", "prog.fmt",
                                 "prog.log",  "prog.coe",     "prog.vhd",  "prog.v",
                                 "prog.m",    "prog.hex",     "prog.dec"};
  for (const char* output : outputs) {
    fake_os::reset();
    fake_os::fail_close_of(output, FatalCode::kDiskFull);
    std::string console;
    EXPECT_EQ(run("prog", &console), 1) << output;
    EXPECT_EQ(console.find("successful"), std::string::npos) << output << "\n" << console;
    ASSERT_GE(console.size(), sizeof kDiskFullReport - 1) << output;
    EXPECT_EQ(console.substr(console.size() - (sizeof kDiskFullReport - 1)), kDiskFullReport)
        << output << "\n"
        << console;
  }
}

}  // namespace
}  // namespace vorel2
