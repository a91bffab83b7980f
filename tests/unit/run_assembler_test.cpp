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

// S1G is no register (G is no hex digit), so NAMEREG may give that name and
// an instruction may use it.
TEST_F(InProcessRun, ANameLikeARegisterButNoneIsAcceptedByNameregAndUsed) {
  write("alias.dvl", "NAMEREG s00, S1G\nLOAD S1G, 01\n");
  std::string console;
  EXPECT_EQ(run("alias", &console), 0) << console;
  EXPECT_EQ("00001\r\n", read("alias.hex").substr(0, 7));
}

// A missing source in a folder that exists is a file not found (53), whose
// report names the file; a missing folder would be a path not found (76).
TEST_F(InProcessRun, AMissingSourceAtTheRootIsAFileNotFound) {
  std::string console;
  run("/nosuchfile", &console);
  EXPECT_NE(std::string::npos,
            console.find("\nERROR - Could not locate program file called '/nosuchfile.dvl'.\n"
                         "        Please check that the DVL file is avaialble to VOREL2.\n"))
      << console;
}

// The whole console of a run refused because `output` is the file `input`.
std::string refusal_console(const std::string& output, const std::string& input) {
  return "VOREL2  v1.20.      VOREL2 assembler project, 2026\n"
         "\n"
         "The assembler for VOREL2 Programmable State Machine\n"
         "\n"
         "\n"
         "ERROR - The output file '" +
         output + "' is the same file as '" + input +
         "'.\n"
         "        VOREL2 never removes or overwrites the DVL file or a\n"
         "        template. Please give the DVL file another name.\n"
         "\n"
         "VOREL2 complete.\n"
         "\n";
}

TEST_F(InProcessRun, RefusesAnOutputThatIsTheSourceOrATemplate) {
  // As on a case-insensitive file system, where rom_form.v is ROM_form.v:
  // the clean-up would remove the user's file, so nothing is removed. Such
  // a file system has the second name already; elsewhere a hard link makes it.
  const std::string source = "start: JUMP start\n";
  write("rom_form.dvl", source);
  write("pass1.dat", "stale");
  const bool linked = !fs::exists("rom_form.v");
  if (linked) fs::create_hard_link("ROM_form.v", "rom_form.v");
  std::string console;
  EXPECT_EQ(run("rom_form", &console), 1);
  // Ignoring case, rom_form.coe (the first output checked) is a template too.
  EXPECT_EQ(console, linked ? refusal_console("rom_form.v", "ROM_form.v")
                            : refusal_console("rom_form.coe", "ROM_form.coe"));
  EXPECT_EQ(read("ROM_form.v"), "{begin template}\n// {name} {00}\n");
  EXPECT_EQ(read("pass1.dat"), "stale");

  fs::create_hard_link("rom_form.dvl", "rom_form.log");
  if (linked) fs::remove("rom_form.v");
  console.clear();
  EXPECT_EQ(run("rom_form", &console), 1);
  EXPECT_EQ(console, refusal_console("rom_form.log", "rom_form.dvl"));
  EXPECT_EQ(read("rom_form.dvl"), source);
}

TEST_F(InProcessRun, CapturedConsoleIsNeverCleared) {
  std::string console;
  run("", &console);
  EXPECT_EQ(console.find('\x1b'), std::string::npos);
  EXPECT_EQ(console.rfind("VOREL2  v1.20.", 0), 0u);
}

}  // namespace
