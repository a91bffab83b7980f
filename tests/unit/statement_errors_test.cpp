// The validators of operand texts. Their messages are part of the console
// output and are compared byte for byte.

#include "model/statement_errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_file.h"

namespace vorel2 {
namespace {

// Runs the address, constant and name checks over tables of operand texts and compares both the
// returned verdict and the exact console output. A table row goes through expect_checks, which
// gives the check a console that writes into a string. An accepted text must leave that string
// empty, and a refused one must produce the whole message, with its leading line break and the
// text quoted back unchanged. Rows share no state, so their order does not matter.
struct CheckCase {
  std::string text;
  bool valid;
  std::string console;  // what the check writes
};

// The check is a template parameter, so any callable taking a console and a text and returning a
// bool fits. Both comparisons are EXPECT, so a failing row does not stop the later ones, and the
// text is added to the failure because every row reports from the same two lines.
template <typename Check>
void expect_checks(Check check, const std::vector<CheckCase>& cases) {
  for (const CheckCase& c : cases) {
    // Declared before the writer that points to it, and fresh for each row, so no output carries
    // over.
    std::string out;
    TextWriter console = TextWriter::capture(&out);
    bool valid = check(console, c.text);
    // The writer buffers its output, so without the flush the string could still lack the message
    // when it is compared.
    console.flush();
    EXPECT_EQ(c.valid, valid) << "text \"" << c.text << "\"";
    EXPECT_EQ(c.console, out) << "text \"" << c.text << "\"";
  }
}

// Length is judged before digits: "loop" has four characters and gets the 3-digits message, while
// " 12" has three and fails as not valid. "400" is one past the top address 3FF.
TEST(CheckAddressText, ThreeDigitsFrom000To3FFInEitherCase) {
  expect_checks(check_address_text,
                {
                    {"000", true, ""},
                    {"3ff", true, ""},
                    {"3FF", true, ""},
                    {"1aB", true, ""},
                    {"400", false, "\nERROR - Address is not valid: 400\n"},
                    {"0g0", false, "\nERROR - Address is not valid: 0g0\n"},
                    {"3fG", false, "\nERROR - Address is not valid: 3fG\n"},
                    {" 12", false, "\nERROR - Address is not valid:  12\n"},
                    {"12", false, "\nERROR - Address is not 3-digits: 12\n"},
                    {"", false, "\nERROR - Address is not 3-digits: \n"},
                    {"0000", false, "\nERROR - Address is not 3-digits: 0000\n"},
                    {"loop", false, "\nERROR - Address is not 3-digits: loop\n"},
                });
}

// Unlike addresses, constants must be in upper case here: "7F" passes and "7f" is refused as not
// valid.
TEST(CheckConstantText, ExactlyTwoUpperCaseHexDigits) {
  expect_checks(check_constant_text,
                {
                    {"7F", true, ""},
                    {"00", true, ""},
                    {"FF", true, ""},
                    {"7", false, "\nERROR - Constant value '7' is not 2-digits.\n"},
                    {"", false, "\nERROR - Constant value '' is not 2-digits.\n"},
                    {"123", false, "\nERROR - Constant value '123' is not 2-digits.\n"},
                    {"G0", false, "\nERROR - Constant value 'G0' is not valid.\n"},
                    {"7f", false, "\nERROR - Constant value '7f' is not valid.\n"},
                    {"XY", false, "\nERROR - Constant value 'XY' is not valid.\n"},
                });
}

// An empty name and a leading digit both pass. "a-b-c d" holds three bad characters yet gives one
// message.
TEST(CheckNameText, LettersDigitsAndUnderscoreOnlyWithTheMessageOnce) {
  const std::string tail =
      "        Valid characters are \n"
      "        'a' to 'z', 'A' to 'Z', '0' to '9', and underscore.\n"
      "        Labels are case sensitive and must not contain spaces.\n";
  expect_checks(check_name_text,
                {
                    {"loop_2", true, ""},
                    {"LOOP", true, ""},
                    {"", true, ""},
                    {"_", true, ""},
                    {"0a1", true, ""},
                    {"abcdefghijklmnopqrstuvwxyz_ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", true, ""},
                    {"my-label", false, "\nERROR - Invalid label or name: my-label\n" + tail},
                    {"a-b-c d", false, "\nERROR - Invalid label or name: a-b-c d\n" + tail},
                    {"a b", false, "\nERROR - Invalid label or name: a b\n" + tail},
                    {"x:", false, "\nERROR - Invalid label or name: x:\n" + tail},
                    {"(s05)", false, "\nERROR - Invalid label or name: (s05)\n" + tail},
                    {"caf\xC3\xA9", false, "\nERROR - Invalid label or name: caf\xC3\xA9\n" + tail},
                });
}

}  // namespace
}  // namespace vorel2
