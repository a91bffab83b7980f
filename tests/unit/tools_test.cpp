/*
 * Checks command-line parsing, program message texts and the quoting of text for display by
 * comparing results with literal expectations. The parser cases share one rule table, handed over
 * through a small wrapper, and look at a parse from several sides: operands, values by name,
 * flags, the order of arrival and the error text. The message and quoting cases are plain calls
 * from input to string, so a change of wording or punctuation fails here.
 */
#include <gtest/gtest.h>

#include "tools/option_parser.h"
#include "tools/program_messages.h"
#include "tools/text_quoting.h"

namespace vorel2 {
namespace {

// A rule without a long name is looked up by its letter, as "v" and "W" are below. The fourth
// field, set for W alone, makes the value come attached: -Wno-x works, while -W followed by a
// separate word is an error.
const std::vector<OptionRule> kRules = {
    {"name", 0, true},     {"json", 0, false}, {"quiet", 'q', false},
    {"output", 'o', true}, {"", 'v', false},   {"", 'W', true, true},
};

ParsedArguments parse(const std::vector<std::string>& arguments) {
  return parse_arguments(arguments, kRules);
}

TEST(OptionParser, EveryFormOfAValueAndAFlag) {
  // -qv is two flags in one argument, and -oDIR carries its value attached. After "--" even
  // "--json" is an operand, and a lone "-" is one too.
  ParsedArguments p =
      parse({"a", "--name", "x", "--json", "-qv", "-oDIR", "b", "-Wno-x", "--", "--json", "-"});
  EXPECT_EQ(p.error, "");
  EXPECT_EQ(p.operands, (std::vector<std::string>{"a", "b", "--json", "-"}));
  EXPECT_EQ(*p.value("name"), "x");
  EXPECT_EQ(*p.value("output"), "DIR");
  EXPECT_EQ(*p.value("W"), "no-x");
  EXPECT_TRUE(p.flag("json") && p.flag("quiet") && p.flag("v"));
  // "--name=" gives an empty value, which still counts as given. -o takes the next argument
  // whatever it looks like, so "-q" becomes its value and no flag.
  EXPECT_EQ(parse({"--name=", "-o", "-q"}).values,
            (std::map<std::string, std::string>{{"name", ""}, {"output", "-q"}}));
  // Of a value given twice the last counts; the order of all is kept.
  ParsedArguments twice = parse({"--name=a", "s", "--name", "b"});
  EXPECT_EQ(*twice.value("name"), "b");
  ASSERT_EQ(twice.in_order.size(), 3u);
  // An operand has a place in the order too, marked by a null option.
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
  ParsedArguments stopped = parse({"a", "--json", "--frob", "b"});
  EXPECT_EQ(stopped.in_order.size(), 2u);
  EXPECT_EQ(stopped.operands, std::vector<std::string>{"a"});
}

TEST(ProgramMessages, UsageErrorAndVersion) {
  EXPECT_EQ(usage_error_text("vorel2-x", "missing PROGRAM"),
            "vorel2-x: missing PROGRAM\nTry 'vorel2-x --help' for more information.\n");
  EXPECT_EQ(version_line("vorel2-x"), "vorel2-x 1.20");
}

TEST(ProgramMessages, FileAndLine) {
  EXPECT_EQ(file_message("vorel2-x", "s.txt", 3, "bad"), "vorel2-x: s.txt:3: bad");
  EXPECT_EQ(file_message("s.txt", 0, "bad"), "s.txt: bad");
}

// UTF-8 characters are shown as they are, every other byte that is not
// printable ASCII as \xNN; 40 characters at most.
TEST(TextQuoting, Utf8KeptOtherBytesEscaped) {
  // A broken sequence costs only its bad bytes: in "\xC3(" the lead byte is escaped and the
  // bracket stays.
  const std::pair<std::string, std::string> cases[] = {
      {"abc", "'abc'"},
      {"pr\xC3\xB6g \xE2\x82\xAC \xF0\x9F\x98\x80", "'pr\xC3\xB6g \xE2\x82\xAC \xF0\x9F\x98\x80'"},
      {"a\rb\x7F", "'a\\x0Db\\x7F'"},
      {"\xC3(", "'\\xC3('"},
      {"\xC3", "'\\xC3'"},
      {"\xE0\x80\x80", "'\\xE0\\x80\\x80'"},  // overlong
      {"\xED\xA0\x80", "'\\xED\\xA0\\x80'"},  // a surrogate
      {"\xC0\xAF", "'\\xC0\\xAF'"},
      {std::string(40, 'x'), "'" + std::string(40, 'x') + "'"},
      {std::string(41, 'x'), "'" + std::string(40, 'x') + "...'"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(vorel2::quoted(text), expected) << text;
  }
  // The limit counts characters, not bytes: 41 signs of three bytes are cut after 40, at byte 120.
  std::string euros;
  for (int i = 0; i < 41; ++i) euros += "\xE2\x82\xAC";
  EXPECT_EQ(shown(euros), euros.substr(0, 120) + "...");
}

}  // namespace
}  // namespace vorel2
