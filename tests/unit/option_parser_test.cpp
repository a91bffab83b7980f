/*
 * Checks how a command line is split into options and operands under one small rule table, and the
 * wording of the messages that tools print. Each test passes its words through parse() and
 * examines the result: values by name, flags, operands, and the order of them all. A fault is
 * reported as text in the result.
 */
#include "tools/option_parser.h"

#include <gtest/gtest.h>

#include "tools/program_messages.h"

namespace vorel2 {
namespace {

// A rule without a long name is looked up by its letter, as "v" and "W" are below. The last field
// of the W rule makes its value part of the same word: "-Wno-x" is accepted, but "-W unused" lacks
// its argument.
const std::vector<OptionRule> kRules = {
    {"name", 0, true},     {"json", 0, false}, {"quiet", 'q', false},
    {"output", 'o', true}, {"", 'v', false},   {"", 'W', true, true},
};

ParsedArguments parse(const std::vector<std::string>& arguments) {
  return parse_arguments(arguments, kRules);
}

TEST(OptionParser, EveryFormOfAValueAndAFlag) {
  ParsedArguments p =
      parse({"a", "--name", "x", "--json", "-qv", "-oDIR", "b", "-Wno-x", "--", "--json", "-"});
  EXPECT_EQ(p.error, "");
  EXPECT_EQ(p.operands, (std::vector<std::string>{"a", "b", "--json", "-"}));
  EXPECT_EQ(*p.value("name"), "x");
  EXPECT_EQ(*p.value("output"), "DIR");
  EXPECT_EQ(*p.value("W"), "no-x");
  EXPECT_TRUE(p.flag("json") && p.flag("quiet") && p.flag("v"));
  // "--name=" gives an empty value, which is not a missing one. "-o" takes the next word whatever
  // it looks like, so "-q" becomes its value and sets no flag.
  EXPECT_EQ(parse({"--name=", "-o", "-q"}).values,
            (std::map<std::string, std::string>{{"name", ""}, {"output", "-q"}}));
  // Of a value given twice the last counts; the order of all is kept.
  ParsedArguments twice = parse({"--name=a", "s", "--name", "b"});
  EXPECT_EQ(*twice.value("name"), "b");
  ASSERT_EQ(twice.in_order.size(), 3u);
  // An entry without an option is an operand, here "s".
  EXPECT_EQ(twice.in_order[1].option, nullptr);
  EXPECT_EQ(twice.in_order[2].text, "b");
}

// The messages are GNU getopt's, and the parse stops at the first fault.
TEST(OptionParser, FaultsAsGnuGetoptReportsThem) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  const Case cases[] = {
      {{"--frob"}, "unrecognized option '--frob'"},
      {{"--frob=1"}, "unrecognized option '--frob=1'"},
      {{"--json=yes"}, "option '--json' doesn't allow an argument"},
      {{"a", "--name"}, "option '--name' requires an argument"},
      {{"-x"}, "invalid option -- 'x'"},
      {{"-qxy"}, "invalid option -- 'x'"},
      {{"-o"}, "option requires an argument -- 'o'"},
      {{"-W", "unused"}, "option requires an argument -- 'W'"},
      {{"-x", "--frob"}, "invalid option -- 'x'"},
  };
  for (const Case& c : cases) {
    ParsedArguments p = parse(c.arguments);
    EXPECT_EQ(p.error, c.error) << c.arguments[0];
  }
  // What stood before the fault is kept, and "b" after it is not read.
  ParsedArguments stopped = parse({"a", "--json", "--frob", "b"});
  EXPECT_EQ(stopped.in_order.size(), 2u);
  EXPECT_EQ(stopped.operands, std::vector<std::string>{"a"});
}

TEST(ProgramMessages, UsageErrorAndVersion) {
  EXPECT_EQ(usage_error_text("vorel2-x", "missing PROGRAM"),
            "vorel2-x: missing PROGRAM\nTry 'vorel2-x --help' for more information.\n");
  EXPECT_EQ(version_line("vorel2-x"), "vorel2-x 1.20");
}

}  // namespace
}  // namespace vorel2
