#include "asm/program_name.h"

#include <gtest/gtest.h>

namespace vorel2 {
namespace {

TEST(ProgramName, DefaultIsTheFileNameWithoutFoldersAndExtensionInItsCase) {
  EXPECT_EQ(default_program_name("pwm.dvl"), "pwm");
  EXPECT_EQ(default_program_name("src/PWM2.dvl"), "PWM2");
  EXPECT_EQ(default_program_name("../a/b/uart_tx.DVL"), "uart_tx");
  EXPECT_EQ(default_program_name("noext"), "noext");
  EXPECT_EQ(default_program_name("two.dots.dvl"), "two.dots");
}

TEST(ProgramName, LegalNames) {
  for (const char* name :
       {"pwm", "PWM2", "uart_tx", "a", "a_b_c1", "Signal2", "wire_x", "Module"}) {
    EXPECT_EQ(hdl_name_fault(name), "") << name;
  }
}

TEST(ProgramName, RefusedNamesSayWhy) {
  struct Case {
    const char* name;
    const char* fault;
  };
  const Case cases[] = {
      {"", "the name is empty"},
      {"2uart", "'2uart' does not begin with a letter, as VHDL requires"},
      {"_x", "'_x' does not begin with a letter, as VHDL requires"},
      {"uart-tx",
       "'uart-tx' holds '-': VHDL and Verilog names consist of letters, digits and underscores"},
      {"a$b", "'a$b' holds '$': VHDL and Verilog names consist of letters, digits and underscores"},
      {"pr\xC3\xB6g",
       "'pr\xC3\xB6g' holds '\xC3\xB6': VHDL and Verilog names consist of letters, digits and "
       "underscores"},
      {"two.dots",
       "'two.dots' holds '.': VHDL and Verilog names consist of letters, digits and underscores"},
      {"a__b", "'a__b' holds two underscores in a row, which VHDL does not allow"},
      {"ab_", "'ab_' ends in an underscore, which VHDL does not allow"},
      {"entity", "'entity' is a reserved word of VHDL (which ignores letter case)"},
      {"Signal", "'Signal' is a reserved word of VHDL (which ignores letter case)"},
      {"XOR", "'XOR' is a reserved word of VHDL (which ignores letter case)"},
      {"wire", "'wire' is a keyword of Verilog"},
      {"endmodule", "'endmodule' is a keyword of Verilog"},
      {"always", "'always' is a keyword of Verilog"},
  };
  for (const Case& c : cases) EXPECT_EQ(hdl_name_fault(c.name), c.fault) << c.name;
}

TEST(ProgramName, VerilogKeywordsAreCaseSensitive) {
  // "Wire" is no Verilog keyword and no VHDL word.
  EXPECT_EQ(hdl_name_fault("Wire"), "");
  EXPECT_EQ(hdl_name_fault("ALWAYS"), "");
}

}  // namespace
}  // namespace vorel2
