/*
 * Checks how a program name is derived from a source path and whether a name suits the formats to
 * be written. The formats helper turns a comma-separated list into the set that program_name_fault
 * takes. That call answers with a role, saying what the name would be used for, and a reason; both
 * are empty when the name is accepted. The long table covers each language's rules alone and in
 * combination.
 */
#include "asm/program_name.h"

#include <gtest/gtest.h>

namespace vorel2 {
namespace {

// A list that does not parse fails the test with the parser's own words, and the empty set then
// lets the remaining checks run instead of reading an empty optional.
FormatSet formats(std::string_view list) {
  std::string fault;
  std::optional<FormatSet> set = parse_format_list(list, fault);
  EXPECT_TRUE(set) << fault;
  return set.value_or(FormatSet::none());
}

// Only the last extension goes, whatever its letter case, so "two.dots.dvl" keeps its inner dot.
// Such a name is fine for a file but is refused later as an HDL name.
TEST(ProgramName, DefaultIsTheFileNameWithoutFoldersAndExtensionInItsCase) {
  EXPECT_EQ(default_program_name("pwm.dvl"), "pwm");
  EXPECT_EQ(default_program_name("src/PWM2.dvl"), "PWM2");
  EXPECT_EQ(default_program_name("../a/b/uart_tx.DVL"), "uart_tx");
  EXPECT_EQ(default_program_name("noext"), "noext");
  EXPECT_EQ(default_program_name("two.dots.dvl"), "two.dots");
}

TEST(ProgramName, LegalInEveryLanguage) {
  // The list includes near misses: "Signal2" and "wire_x" merely begin with a reserved word, and
  // "Module", "Wire" and "ALWAYS" differ from Verilog keywords in letter case, which Verilog
  // heeds. VHDL ignores case but does not reserve these words.
  for (const char* name :
       {"pwm", "PWM2", "uart_tx", "a", "a_b_c1", "Signal2", "wire_x", "Module", "Wire", "ALWAYS"}) {
    EXPECT_EQ(program_name_fault(name, formats("hex,vhd,v,m,h")).reason, "") << name;
  }
}

// Each name is checked by the languages of the formats the run writes, and
// by those alone: a name that one language refuses is fine for the others.
TEST(ProgramName, CheckedByTheLanguagesOfTheFormatsWritten) {
  struct Case {
    const char* name;
    const char* formats;
    // The role follows from the formats asked for, not from the language that refuses. With both
    // "vhd" and "v" it is "the HDL entity and module", even for "wire", which Verilog alone
    // rejects.
    const char* role;  // empty: accepted
    // Compared in full, including the name as it is quoted in the message.
    const char* reason;
  };
  // When VHDL and Verilog both refuse a name, as with "2uart", the reason given is VHDL's. The
  // MATLAB rows sit on either side of the limit: 63 characters pass, 64 fail, and the message then
  // quotes only the first 40 followed by dots. The name with the bytes C3 B6 holds one two-byte
  // UTF-8 character, and the message must show both bytes, since half of it would be invalid text.
  // Path separators are refused even for plain dumps, because the name becomes part of file names.
  const Case cases[] = {
      // Only the file name matters for the dumps and listings.
      {"loop", "hex,dec,coe,fmt,log", "", ""},
      {"uart-tx", "hex", "", ""},
      {"01_test", "hex,dec", "", ""},
      {"", "hex", "the output files", "the name is empty"},
      {"a/b", "hex", "the output files",
       "'a/b' holds '/': the name is the base of the output file names, not a folder"},
      {"a\\b", "log", "the output files",
       "'a\\b' holds '\\': the name is the base of the output file names, not a folder"},
      // VHDL, alone and with Verilog.
      {"loop", "vhd", "the VHDL entity",
       "'loop' is a reserved word of VHDL (which ignores letter case)"},
      {"Signal", "hex,vhd,v", "the HDL entity and module",
       "'Signal' is a reserved word of VHDL (which ignores letter case)"},
      {"2uart", "vhd,v", "the HDL entity and module",
       "'2uart' does not begin with a letter, as VHDL requires"},
      {"_x", "vhd", "the VHDL entity", "'_x' does not begin with a letter, as VHDL requires"},
      {"uart-tx", "vhd,v", "the HDL entity and module",
       "'uart-tx' holds '-': VHDL and Verilog names consist of letters, digits and underscores"},
      {"a$b", "vhd", "the VHDL entity",
       "'a$b' holds '$': VHDL and Verilog names consist of letters, digits and underscores"},
      {"a__b", "vhd", "the VHDL entity",
       "'a__b' holds two underscores in a row, which VHDL does not allow"},
      {"ab_", "vhd,v", "the HDL entity and module",
       "'ab_' ends in an underscore, which VHDL does not allow"},
      // Verilog alone: its keywords, case-sensitively; underscores anywhere.
      {"loop", "v", "", ""},
      {"a__b_", "v", "", ""},
      {"_x", "v", "", ""},
      {"Wire", "v", "", ""},
      {"wire", "v", "the Verilog module", "'wire' is a keyword of Verilog"},
      {"endmodule", "hex,v", "the Verilog module", "'endmodule' is a keyword of Verilog"},
      {"wire", "vhd,v", "the HDL entity and module", "'wire' is a keyword of Verilog"},
      {"2x", "v", "the Verilog module",
       "'2x' does not begin with a letter or an underscore, as Verilog requires"},
      {"uart-tx", "v", "the Verilog module",
       "'uart-tx' holds '-': Verilog names consist of letters, digits and underscores"},
      // MATLAB: a letter first, at most 63 characters, no keyword.
      {"loop", "m", "", ""},
      {"a__b_", "m", "", ""},
      {"End", "m", "", ""},
      {"end", "m", "the MATLAB function", "'end' is a keyword of MATLAB"},
      {"parfor", "hex,m", "the MATLAB function", "'parfor' is a keyword of MATLAB"},
      {"_x", "m", "the MATLAB function", "'_x' does not begin with a letter, as MATLAB requires"},
      {"01_test", "m", "the MATLAB function",
       "'01_test' does not begin with a letter, as MATLAB requires"},
      {"uart-tx", "m", "the MATLAB function",
       "'uart-tx' holds '-': MATLAB function names consist of letters, digits and underscores"},
      {"a23456789012345678901234567890123456789012345678901234567890123", "m", "", ""},
      {"a234567890123456789012345678901234567890123456789012345678901234", "m",
       "the MATLAB function",
       "'a234567890123456789012345678901234567890...' has 64 characters: a "
       "MATLAB function name has at most 63"},
      // C: a letter or an underscore first, no keyword, case-sensitively.
      {"loop", "h", "", ""},
      {"_rom", "h", "", ""},
      {"Int", "h", "", ""},
      {"int", "h", "the C array", "'int' is a keyword of C"},
      {"bool", "hex,h", "the C array", "'bool' is a keyword of C"},
      {"2x", "h", "the C array",
       "'2x' does not begin with a letter or an underscore, as C requires"},
      {"uart-tx", "h", "the C array",
       "'uart-tx' holds '-': C identifiers consist of letters, digits and underscores"},
      {"uart-tx", "mif,mem,memb,ihex,bin", "", ""},
      {"pr\xC3\xB6g", "vhd,v", "the HDL entity and module",
       "'pr\xC3\xB6g' holds '\xC3\xB6': VHDL and Verilog names consist of letters, digits and "
       "underscores"},
      {"two.dots", "vhd,v", "the HDL entity and module",
       "'two.dots' holds '.': VHDL and Verilog names consist of letters, digits and underscores"},
      {"XOR", "vhd", "the VHDL entity",
       "'XOR' is a reserved word of VHDL (which ignores letter case)"},
      {"always", "v", "the Verilog module", "'always' is a keyword of Verilog"},
  };
  for (const Case& c : cases) {
    // The row's list goes through the same parser as a real format list, so a misspelled format in
    // the table shows up as a failure of its own.
    NameFault fault = program_name_fault(c.name, formats(c.formats));
    // Role and reason are checked separately, so a right reason under a wrong role is still
    // noticed; the label names the row by its name and formats.
    EXPECT_EQ(fault.role, c.role) << c.name << " --formats " << c.formats;
    EXPECT_EQ(fault.reason, c.reason) << c.name << " --formats " << c.formats;
  }
}

}  // namespace
}  // namespace vorel2
