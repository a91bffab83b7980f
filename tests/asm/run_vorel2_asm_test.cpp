// Whole invocations of vorel2-asm in-process, for what happens before any
// source is assembled: help, version and usage errors; and the order of the
// two streams where they end in one file.
#include "asm/run_vorel2_asm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "asm/help_text.h"
#include "scratch_file.h"

namespace vorel2 {
namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome run(std::vector<std::string> args, const AsmEnvironment& environment = {}) {
  Outcome outcome;
  TextWriter out = TextWriter::capture(&outcome.out);
  TextWriter err = TextWriter::capture(&outcome.err);
  outcome.status = run_vorel2_asm(args, environment, out, err);
  out.flush();
  err.flush();
  return outcome;
}

TEST(RunVorel2Asm, HelpAndVersionGoToStandardOutput) {
  Outcome help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, asm_help_text());
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind("Usage: vorel2-asm [OPTIONS] SOURCE...\n", 0), 0u);

  Outcome version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "vorel2-asm 1.20\n");
}

TEST(RunVorel2Asm, UsageErrorsGoToStandardErrorWithAHintAndStatus2) {
  struct Case {
    std::vector<std::string> args;
    std::string first_line;
  };
  const Case cases[] = {
      {{}, "vorel2-asm: no source given"},
      {{"--bogus", "a.dvl"}, "vorel2-asm: unrecognized option '--bogus'"},
      {{"--name", "my-prog", "a.dvl"},
       "vorel2-asm: invalid --name: 'my-prog' holds '-': VHDL and Verilog names consist of "
       "letters, digits and underscores"},
      {{"--name=process", "a.dvl"},
       "vorel2-asm: invalid --name: 'process' is a reserved word of VHDL (which ignores letter "
       "case)"},
      {{"a/pwm.dvl", "b/PWM.dvl"},
       "vorel2-asm: the sources 'a/pwm.dvl' and 'b/PWM.dvl' have the same base name 'PWM'; "
       "assemble them in separate runs"},
  };
  for (const Case& c : cases) {
    Outcome outcome = run(c.args);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, c.first_line + "\nTry 'vorel2-asm --help' for more information.\n");
  }
}

TEST(RunVorel2Asm, BadDefaultNameFailsThatSourceBeforeAnythingIsWritten) {
  Outcome outcome = run({"--formats=hex,vhd,v", "-o", "never-made", "2fast.dvl"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err,
            "2fast.dvl: error: cannot take the name '2fast' for the HDL entity and module: "
            "'2fast' does not begin with a letter, as VHDL requires\n"
            "2fast.dvl: note: give another name with --name NAME\n");
  EXPECT_FALSE(std::filesystem::exists("never-made"));
}

TEST(RunVorel2Asm, MissingTemplatesListThePlacesSearched) {
  namespace fs = std::filesystem;
  fs::path folder = scratch_file("src");
  fs::create_directories(folder);
  std::string source = (folder / "x.dvl").string();
  std::ofstream(source) << "LOAD s00, 01\n";
  AsmEnvironment environment;
  int lookups = 0;
  environment.executable_path = [&lookups] {
    ++lookups;
    return std::string("/no/such/prefix/bin/vorel2-asm");
  };
  environment.templates_variable = "/no/such/templates";
  Outcome outcome = run({"--formats=hex,v,vhd", source}, environment);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err,
            source +
                ": error: cannot find the templates this run needs: ROM_form.vhd, ROM_form.v\n" +
                source + ": note: searched '" + folder.string() +
                "' (the source's folder): ROM_form.vhd, ROM_form.v missing\n" + source +
                ": note: searched '/no/such/templates' ($VOREL2_TEMPLATES): ROM_form.vhd, "
                "ROM_form.v missing\n" +
                source +
                ": note: searched '/no/such/prefix/share/vorel2/templates' (the installation): "
                "ROM_form.vhd, ROM_form.v missing\n" +
                source +
                ": note: give the template folder with -T DIR, or leave coe, vhd and v out of "
                "--formats\n");

  Outcome given = run({"-T", "/no/such/given", "--formats=coe", source}, environment);
  EXPECT_EQ(given.err,
            source + ": error: cannot find the templates this run needs: ROM_form.coe\n" + source +
                ": note: searched '/no/such/given' (given with -T): ROM_form.coe missing\n");
  // The program's own path is looked up only for the search that reaches
  // the installation.
  EXPECT_EQ(lookups, 1);
  fs::remove_all(folder);
}

// Standard output and standard error into one text, each in the order its
// writer hands its buffer on, as when both go to one terminal or file.
Outcome run_merged(std::vector<std::string> args) {
  Outcome outcome;
  TextWriter out = TextWriter::capture(&outcome.out);
  TextWriter err = TextWriter::capture(&outcome.out);
  outcome.status = run_vorel2_asm(args, {}, out, err);
  out.flush();
  err.flush();
  return outcome;
}

// The diagnostics wait in their buffer: a source's warnings must still come
// before its summary line and before the next source's, and with -v right
// after the pass that found them and before the lines of the passes after.
TEST(RunVorel2Asm, WarningsKeepTheirPlaceAmongTheLinesOfStandardOutput) {
  namespace fs = std::filesystem;
  fs::path folder = scratch_file("src");
  fs::create_directories(folder);
  const std::string a = (folder / "a.dvl").string(), b = (folder / "b.dvl").string();
  std::ofstream(a) << "start: LOAD s00, 01\nloop: JUMP start\n";
  std::ofstream(b) << "JUMP 000\nCONSTANT k, 01\n";
  const std::string out_dir = (folder / "out").string();
  Outcome both = run_merged({"--formats=hex", "-o", out_dir, a, b});
  EXPECT_EQ(both.status, 0);
  EXPECT_EQ(both.out, a + ":2:1: warning: label 'loop' is not used by any JUMP or CALL " +
                          "[-Wunused-label]\nloop: JUMP start\n^~~~\n" + a +
                          ": 2 of 1024 words, last address 001\n" + b +
                          ":2:10: warning: constant 'k' is not used by any operand "
                          "[-Wunused-constant]\nCONSTANT k, 01\n         ^\n" +
                          b + ": 1 of 1024 words, last address 000\n");

  // A warning made an error fails the run, which has no summary line; the
  // passes still write their closing lines after it.
  Outcome verbose = run_merged({"-v", "-Werror", "--formats=hex", "-o", out_dir, a});
  EXPECT_EQ(verbose.status, 1);
  const std::size_t pass5 = verbose.out.find("PASS 5 - ");
  const std::size_t error = verbose.out.find(a + ":2:1: error: ");
  const std::size_t closing = verbose.out.find("VOREL2 complete.");
  ASSERT_NE(closing, std::string::npos);
  EXPECT_LT(pass5, error);
  EXPECT_LT(error, closing);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace vorel2
