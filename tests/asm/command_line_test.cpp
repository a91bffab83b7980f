/*
 * Checks how a list of argument strings becomes either a set of run settings or one usage error.
 * Each test passes its words through the local parse helper, then reads the command_line or the
 * usage_error of the result; an empty usage_error means the line was accepted. Single settings are
 * checked by small tests, while the warning options and the error wordings run through tables, one
 * row per command line. No program name stands first in the lists: the first string is already an
 * option or a source.
 */
#include "asm/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vorel2 {
namespace {

// Taking the vector by value lets a test pass a braced list. The vector is gone when the call
// returns, while the tests go on reading the result, so a ParsedCommandLine must not refer back to
// the argument strings.
ParsedCommandLine parse(std::vector<std::string> args) { return parse_command_line(args); }

// The usage error is asserted first, so a refused line ends the test there instead of raising a
// string of misleading failures about the fields. An option that was not given and has no default
// value, such as the name or the template folder, tests as false.
TEST(CommandLine, DefaultsWithOneSource) {
  ParsedCommandLine parsed = parse({"pwm.dvl"});
  ASSERT_EQ(parsed.usage_error, "");
  const CommandLine& c = parsed.command_line;
  EXPECT_EQ(c.sources, std::vector<std::string>{"pwm.dvl"});
  EXPECT_EQ(c.output_dir, ".");
  EXPECT_FALSE(c.template_dir);
  EXPECT_FALSE(c.name);
  EXPECT_EQ(c.formats, FormatSet::pass_outputs());
  EXPECT_EQ(c.warnings, WarningSet::all());
  EXPECT_EQ(c.verbosity, Verbosity::normal);
  EXPECT_FALSE(c.diagnostics_format);
  EXPECT_FALSE(c.keep_intermediate);
}

// Three spellings of one command line must give the same settings: the value as the next word,
// attached to the short option, or after an equals sign. The last row puts the source first, so
// options that follow a source still count.
TEST(CommandLine, ValuesAttachedSeparateOrAfterEquals) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"-o", "out", "-T", "tpl", "--name", "pwm", "--formats", "hex,v", "a.dvl"},
           {"-oout", "-Ttpl", "--name=pwm", "--formats=hex,v", "a.dvl"},
           {"a.dvl", "--formats=hex,v", "-Ttpl", "--name", "pwm", "-o", "out"}}) {
    ParsedCommandLine parsed = parse(args);
    ASSERT_EQ(parsed.usage_error, "") << args[0];
    EXPECT_EQ(parsed.command_line.output_dir, "out");
    EXPECT_EQ(parsed.command_line.template_dir, "tpl");
    EXPECT_EQ(parsed.command_line.name, "pwm");
    // The expected set is built by insertion and not from text, so the comparison does not lean on
    // the list parsing under test.
    FormatSet expected;
    expected.insert(OutputFormat::hex);
    expected.insert(OutputFormat::v);
    EXPECT_EQ(parsed.command_line.formats, expected);
    EXPECT_EQ(parsed.command_line.sources, std::vector<std::string>{"a.dvl"});
  }
}

// Behind the bare double dash each word is a source, even one spelled like an option: "--help"
// lands in the sources and the help flag stays off. The "-q" before it still works as an option.
TEST(CommandLine, DoubleDashEndsOptions) {
  ParsedCommandLine parsed = parse({"-q", "--", "-v.dvl", "--help"});
  ASSERT_EQ(parsed.usage_error, "");
  EXPECT_EQ(parsed.command_line.sources, (std::vector<std::string>{"-v.dvl", "--help"}));
  EXPECT_EQ(parsed.command_line.verbosity, Verbosity::quiet);
  EXPECT_FALSE(parsed.command_line.help);
}

// Flags of a cluster are applied from left to right, so "-qv" ends as verbose, and a long option
// after a short one overrides it in the same way. In "-qoout" the q is a flag, and the o takes the
// remaining "out" as its value.
TEST(CommandLine, ClusteredFlagsAndTheLastOfQuietAndVerboseCounts) {
  EXPECT_EQ(parse({"-qv", "a"}).command_line.verbosity, Verbosity::verbose);
  EXPECT_EQ(parse({"-v", "--quiet", "a"}).command_line.verbosity, Verbosity::quiet);
  // A value option ends the cluster and takes its rest.
  ParsedCommandLine parsed = parse({"-qoout", "a"});
  EXPECT_EQ(parsed.command_line.verbosity, Verbosity::quiet);
  EXPECT_EQ(parsed.command_line.output_dir, "out");
}

// For one warning the later option wins: unreachable is turned off, then on again, and ends up
// shown. The unused-constant warning is not mentioned and so keeps its default, which is shown.
TEST(CommandLine, WarningOptions) {
  ParsedCommandLine parsed = parse(
      {"-Wno-unused-label", "-Wno-unreachable", "-Wunreachable", "-Wno-unused-register", "a"});
  ASSERT_EQ(parsed.usage_error, "");
  const WarningSet& w = parsed.command_line.warnings;
  EXPECT_FALSE(w.contains(Warning::unused_label));
  EXPECT_TRUE(w.contains(Warning::unused_constant));
  EXPECT_FALSE(w.contains(Warning::unused_register));
  EXPECT_TRUE(w.contains(Warning::unreachable));
}

// Which warnings show and which are errors, after the -W options in order.
TEST(CommandLine, WarningsShownAndWarningsAsErrors) {
  struct Case {
    std::vector<std::string> options;
    std::vector<Warning> hidden;  // the rest is shown
    // These are the errors in effect after the whole line is read, so a warning listed as hidden
    // is not listed here.
    std::vector<Warning> errors;
  };
  const std::vector<Warning> all(kAllWarnings.begin(), kAllWarnings.end());
  // Dropping the last element leaves out stack_depth only while that is the final entry of
  // kAllWarnings. If another warning is added behind it, this range and the rows using it must
  // change.
  const std::vector<Warning> all_but_stack(kAllWarnings.begin(), kAllWarnings.end() - 1);
  // A choice made by name outlasts a general one: "-Wno-error=stack-depth" keeps its exemption
  // whether "-Werror" comes before or after it. Between two options naming the same warning, the
  // later one counts.
  const Case cases[] = {
      {{}, {}, {}},
      {{"-Werror"}, {}, all},
      {{"-Werror", "-Wno-error"}, {}, {}},
      {{"-Werror", "-Wno-error=stack-depth"}, {}, all_but_stack},
      {{"-Wno-error=stack-depth", "-Werror"}, {}, all_but_stack},
      {{"-Werror=fall-through"}, {}, {Warning::fall_through}},
      {{"-Werror=fall-through", "-Wno-error=fall-through"}, {}, {}},
      // -Werror=NAME turns its warning on again; an error that is hidden is none.
      {{"-Wno-fall-through", "-Werror=fall-through"}, {}, {Warning::fall_through}},
      {{"-Werror", "-Wno-fall-through"},
       {Warning::fall_through},
       {Warning::unused_label, Warning::unused_constant, Warning::unused_register,
        Warning::unreachable, Warning::interrupt_vector, Warning::stack_depth}},
      // -Wall leaves a warning turned off by name off, wherever it stands.
      {{"-Wno-unused-label", "-Wall"}, {Warning::unused_label}, {}},
      {{"-Wall", "-Wno-unused-label"}, {Warning::unused_label}, {}},
      {{"-Wno-unused-label", "-Wunused-label", "-Wall"}, {}, {}},
      // -w hides everything, so nothing is an error.
      {{"-w", "-Werror"}, all, {}},
      {{"-Werror=stack-depth", "-w"}, all, {}},
      {{"-qw"}, all, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.options;
    args.push_back("a.dvl");
    ParsedCommandLine parsed = parse(args);
    ASSERT_EQ(parsed.usage_error, "");
    // The joined options serve only to tell in a failure message which row went wrong.
    std::string options;
    for (const std::string& o : c.options) options += o + " ";
    // Going through all warnings, not just the listed ones, also catches an option that changes a
    // warning it should leave alone.
    for (Warning w : kAllWarnings) {
      bool hidden = std::find(c.hidden.begin(), c.hidden.end(), w) != c.hidden.end();
      bool error = std::find(c.errors.begin(), c.errors.end(), w) != c.errors.end();
      EXPECT_EQ(parsed.command_line.warnings.contains(w), !hidden) << options << warning_name(w);
      EXPECT_EQ(parsed.command_line.warning_errors.contains(w), error)
          << options << warning_name(w);
    }
  }
}

// 31 applies when the option is absent. 65535 is the largest depth accepted; the table of usage
// errors holds the neighbours just outside the range, 0 and 65536.
TEST(CommandLine, StackDepth) {
  EXPECT_EQ(parse({"a"}).command_line.stack_depth, 31u);
  EXPECT_EQ(parse({"--stack", "4", "a"}).command_line.stack_depth, 4u);
  EXPECT_EQ(parse({"--stack=65535", "a"}).command_line.stack_depth, 65535u);
}

TEST(CommandLine, DiagnosticsFormat) {
  EXPECT_EQ(parse({"--diagnostics-format=github", "a"}).command_line.diagnostics_format,
            DiagnosticsFormat::github);
  EXPECT_EQ(parse({"--diagnostics-format", "gcc", "a"}).command_line.diagnostics_format,
            DiagnosticsFormat::gcc);
}

// A line without a source is normally a usage error; asking for help or the version lifts that
// demand.
TEST(CommandLine, HelpAndVersionNeedNoSource) {
  EXPECT_TRUE(parse({"--help"}).command_line.help);
  EXPECT_EQ(parse({"--help"}).usage_error, "");
  EXPECT_TRUE(parse({"--version"}).command_line.version);
}

TEST(CommandLine, UsageErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // The texts are compared in full, so a new format or warning name changes the lists in several
  // rows. "-W" does not take the next word as its value, unlike "-o": with "a" following, it still
  // lacks its argument. Numbers must be digits to the end, so "3x" is refused and not read as 3.
  // An empty item between commas is a fault of its own, and format names match in lower case only.
  const Case cases[] = {
      {{}, "no source given"},
      {{"-q"}, "no source given"},
      {{"-x", "a"}, "invalid option -- 'x'"},
      {{"-qx", "a"}, "invalid option -- 'x'"},
      {{"--frobnicate", "a"}, "unrecognized option '--frobnicate'"},
      {{"--frobnicate=1", "a"}, "unrecognized option '--frobnicate=1'"},
      {{"a", "-o"}, "option requires an argument -- 'o'"},
      {{"a", "-T"}, "option requires an argument -- 'T'"},
      {{"a", "--name"}, "option '--name' requires an argument"},
      {{"--help=yes"}, "option '--help' doesn't allow an argument"},
      {{"--keep-intermediate=1", "a"}, "option '--keep-intermediate' doesn't allow an argument"},
      {{"--formats=hex,foo", "a"},
       "--formats: unknown format 'foo' (choose from "
       "hex,dec,coe,vhd,v,m,fmt,log,mif,mem,memb,ihex,bin,h)"},
      {{"--formats=", "a"},
       "--formats: empty format name in '' (choose from "
       "hex,dec,coe,vhd,v,m,fmt,log,mif,mem,memb,ihex,bin,h)"},
      {{"--formats=hex,,v", "a"},
       "--formats: empty format name in 'hex,,v' (choose from "
       "hex,dec,coe,vhd,v,m,fmt,log,mif,mem,memb,ihex,bin,h)"},
      {{"--formats=HEX", "a"},
       "--formats: unknown format 'HEX' (choose from "
       "hex,dec,coe,vhd,v,m,fmt,log,mif,mem,memb,ihex,bin,h)"},
      {{"--diagnostics-format=msvc", "a"},
       "invalid argument 'msvc' for '--diagnostics-format' (choose gcc or github)"},
      {{"-W", "a"}, "option requires an argument -- 'W'"},
      {{"-Wno-unused", "a"},
       "unknown warning option '-Wno-unused' (known: all, error, error=NAME, unused-label, "
       "unused-constant, unused-register, unreachable, interrupt-vector, fall-through, "
       "stack-depth)"},
      {{"-Werror=unused", "a"},
       "unknown warning option '-Werror=unused' (known: all, error, error=NAME, unused-label, "
       "unused-constant, unused-register, unreachable, interrupt-vector, fall-through, "
       "stack-depth)"},
      {{"--stack=0", "a"}, "invalid stack depth '0' (1 to 65535)"},
      {{"--stack", "65536", "a"}, "invalid stack depth '65536' (1 to 65535)"},
      {{"--stack=3x", "a"}, "invalid stack depth '3x' (1 to 65535)"},
      {{"--name=x", "a", "b"}, "--name can only be used with one source"},
      {{"--map", "m.json", "a", "b"}, "--map can only be used with one source"},
      {{"-"}, "reading a source from standard input is not supported"},
  };
  for (const Case& c : cases) {
    // The first row has no arguments, so the label must not index into it.
    EXPECT_EQ(parse(c.args).usage_error, c.error) << (c.args.empty() ? "(none)" : c.args[0]);
  }
}

TEST(CommandLine, AnErrorStopsTheWalkAsGetoptDoes) {
  // The first fault is the one reported, even when a later one is worse.
  EXPECT_EQ(parse({"-x", "--frobnicate"}).usage_error, "invalid option -- 'x'");
}

}  // namespace
}  // namespace vorel2
