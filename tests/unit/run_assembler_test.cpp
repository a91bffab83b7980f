// Whole runs in-process: each run starts from fresh tables, so runs can be
// repeated (as a fuzzer does) without one leaking into the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "in_process_run.h"

namespace {

namespace fs = std::filesystem;

using vorel2::InProcessRun;

TEST_F(InProcessRun, RepeatedRunsGiveIdenticalResults) {
  write("prog.dvl", "start: LOAD s00, 05 ; go\nJUMP start\n");
  std::string first, second;
  ASSERT_EQ(run("prog", &first), 0);
  std::string first_log = read("prog.log");
  ASSERT_EQ(run("prog", &second), 0);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first_log, read("prog.log"));
  EXPECT_NE(first.find("VOREL2 successful."), std::string::npos);
}

TEST_F(InProcessRun, RenamesAndTablesDoNotOutliveTheirRun) {
  // The first run renames s05 and defines a constant and a label; the second
  // uses the default name and the same names again, which only a fresh
  // RegisterNameTable, ConstantTable and LabelTable accept.
  write("one.dvl", "CONSTANT max, 10\nNAMEREG s05, count\nhere: LOAD count, max\n");
  write("two.dvl", "CONSTANT max, 20\nhere: LOAD s05, max\n");
  std::string console_one, console_two;
  ASSERT_EQ(run("one", &console_one), 0) << console_one;
  ASSERT_EQ(run("two", &console_two), 0) << console_two;
  EXPECT_NE(read("two.hex").find("00520"), std::string::npos);
}

TEST_F(InProcessRun, ExitStatusTellsSuccessErrorsAndUsage) {
  write("bad.dvl", "FOO s00\n");
  std::string console;
  EXPECT_EQ(run("", &console), 2);
  EXPECT_EQ(run("bad", &console), 1);
  EXPECT_EQ(run("missing", &console), 1);
  write("good.dvl", "RETURN\n");
  EXPECT_EQ(run("good", &console), 0);
}

TEST_F(InProcessRun, RefusesAnOutputThatIsTheSourceOrATemplate) {
  // As on a case-insensitive file system, where rom_form.v is ROM_form.v:
  // the clean-up would remove the user's file, so nothing is removed.
  const std::string source = "start: JUMP start\n";
  write("rom_form.dvl", source);
  write("pass1.dat", "stale");
  fs::create_hard_link("ROM_form.v", "rom_form.v");
  std::string console;
  EXPECT_EQ(run("rom_form", &console), 1);
  EXPECT_NE(console.find("\nERROR - The output file 'rom_form.v' is the same file as "
                         "'ROM_form.v'.\n"),
            std::string::npos)
      << console;
  EXPECT_EQ(read("ROM_form.v"), "{begin template}\n// {name} {00}\n");
  EXPECT_EQ(read("pass1.dat"), "stale");

  fs::create_hard_link("rom_form.dvl", "rom_form.log");
  ASSERT_TRUE(fs::remove("rom_form.v"));
  EXPECT_EQ(run("rom_form", &console), 1);
  EXPECT_EQ(read("rom_form.dvl"), source);
}

TEST_F(InProcessRun, CapturedConsoleIsNeverCleared) {
  std::string console;
  run("", &console);
  EXPECT_EQ(console.find('\x1b'), std::string::npos);
  EXPECT_EQ(console.rfind("VOREL2  v1.20.", 0), 0u);
}

}  // namespace
