// The conversions, validators and statement text that the checking passes,
// the encoder and the writers share. The validators' messages are part of
// the console output and are compared byte for byte.

#include "base/helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_file.h"
#include "model/statement_errors.h"

namespace vorel2 {
namespace {

// Each separator belongs to one piece and appears with it: ": " follows a label, a blank precedes
// the first operand and ", " the second, while a comment is joined without any. So a label alone
// keeps its trailing blank, "here: ", and a second operand without a first gives "SR0, s01".
TEST(StatementText, JoinsThePresentPiecesWithTheirSeparators) {
  struct Case {
    std::string label, instruction, operand1, operand2, comment, expected;
  };
  const std::vector<Case> cases = {
      {"loop", "LOAD", "s00", "05", "; start", "loop: LOAD s00, 05; start"},
      {"here", "", "", "", "", "here: "},
      {"", "", "", "", "; only a comment", "; only a comment"},
      {"", "", "", "", "", ""},
      {"", "RETURN", "", "", "", "RETURN"},
      {"", "RETURN", "", "", ";done", "RETURN;done"},
      {"", "JUMP", "NZ", "loop", "", "JUMP NZ, loop"},
      {"", "SR0", "", "s01", "", "SR0, s01"},  // a second operand without a first
      {"x", "", "", "", ";c", "x: ;c"},
      {"", "ADD", "s00", "s01, s02", "", "ADD s00, s01, s02"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected,
              statement_text(c.label, c.instruction, c.operand1, c.operand2, c.comment));
  }
}

// The heading brings its own empty lines. The writer is flushed before the comparison so that the
// string holds all of its output.
TEST(PassHeading, IsAnEmptyLineTheHeadingAndAnEmptyLine) {
  std::string out;
  TextWriter console = TextWriter::capture(&out);
  write_pass_heading(console, "PASS 2 - Testing Instructions");
  console.flush();
  EXPECT_EQ("\nPASS 2 - Testing Instructions\n\n", out);
}

// Three digits are the special length: they make a ten-bit address, so 3FF, which is 0011 1111
// 1111, loses its two leading zeros. The cut ignores the value, which is why FFF gives the same
// bits as 3FF. Other lengths keep four bits for each digit, as 1234 gives sixteen.
TEST(HexToBits, FourBitsPerDigitAndTenForThreeDigits) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"0", "0000"},
      {"5", "0101"},
      {"F", "1111"},
      {"A5", "10100101"},
      {"3FF", "1111111111"},
      {"123", "0100100011"},
      {"000", "0000000000"},
      {"FFF", "1111111111"},  // the two highest of twelve bits are dropped
      {"1234", "0001001000110100"},
      {"3FFFF", "00111111111111111111"},
  };
  for (const auto& [hex, bits] : cases) {
    EXPECT_EQ(bits, hex_to_bits(hex)) << "hex " << hex;
  }
}

// The fatal code is part of what is tested, so the exception is caught and examined here. Lower
// case is refused like any other wrong character, and a good first digit does not save "1x".
TEST(HexToBits, ACharacterThatIsNoUpperCaseDigitIsAnIllegalFunctionCall) {
  for (const std::string hex : {"G", "a", "1x", "0 1", "-1"}) {
    try {
      hex_to_bits(hex);
      ADD_FAILURE() << "no fatal condition for " << hex;
    } catch (const FatalError& e) {
      EXPECT_EQ(FatalCode::kIllegalFunctionCall, e.code) << "hex " << hex;
    }
  }
}

// Five is the least width and not a limit: eighteen ones give 3FFFF, but twenty-one give the six
// digits 1FFFFF. A character other than 1 still takes up a place, so "1x1" counts as 101, which is
// 5.
TEST(BitsToHex5, ValueOfTheBitsAsAtLeastFiveDigits) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {std::string(18, '1'), "3FFFF"},
      {"1", "00001"},
      {std::string(18, '0'), "00000"},
      {"", "00000"},
      {"10", "00002"},
      {"000000101000000101", "00A05"},
      {"110100000000000000", "34000"},
      {"1x1", "00005"},  // any character other than 1 adds nothing
      {std::string(20, '1'), "FFFFF"},
      {std::string(21, '1'), "1FFFFF"},
  };
  for (const auto& [bits, hex] : cases) {
    EXPECT_EQ(hex, bits_to_hex5(bits)) << "bits " << bits;
  }
}

// An accepted text has an empty console string here, so a check that accepts but still prints
// something fails.
struct CheckCase {
  std::string text;
  bool valid;
  std::string console;  // what the check writes
};

// Runs a validator on each text and compares both its answer and its message. Every case gets its
// own string and writer, so a message cannot run into that of the next case.
template <typename Check>
void expect_checks(Check check, const std::vector<CheckCase>& cases) {
  for (const CheckCase& c : cases) {
    std::string out;
    TextWriter console = TextWriter::capture(&out);
    bool valid = check(console, c.text);
    console.flush();
    EXPECT_EQ(c.valid, valid) << "text \"" << c.text << "\"";
    EXPECT_EQ(c.console, out) << "text \"" << c.text << "\"";
  }
}

// The length is judged before the digits: "loop" is reported as not 3-digits although it holds no
// valid number either. With the right length the value must still fit: 400 is 1024, one more than
// the highest address 3FF. The message quotes the text as it was given, blanks and case included.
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

// Unlike an address, a constant must be in upper case: "7f" has the right length and is still not
// valid. A wrong length has its own message, which quotes the text even when it is empty.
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

// An empty name passes this check, so a caller that needs a name must test for that itself. A text
// with several wrong characters, such as "a-b-c d", gets one message. The accented letter is two
// bytes in UTF-8, both outside the permitted characters.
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

// The result is a signed 16-bit value: 8000 is 32768 and wraps to -32768, and 10000 is 65536 and
// wraps to 0. A character that is no upper-case digit counts as -1, so "1G" is 16 - 1 = 15.
// Nothing signals an error: "G" and "FFFF" both give -1, so a text has to be validated before its
// value is used.
TEST(HexValue, BaseSixteenWrappingInSixteenBits) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"00", 0},    {"3FF", 1023}, {"FFF", 4095}, {"7FFF", 32767}, {"8000", -32768}, {"FFFF", -1},
      {"10000", 0}, {"", 0},       {"G", -1},     {"1G", 15},      {"0a", -1},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(value, hex_value(text)) << "text " << text;
  }
}

// Five digits need twenty bits, so here FFFFF is 1048575 and does not wrap as in hex_value. A
// sixth digit is ignored: 3FFFF9 has the value of 3FFFF.
TEST(Hex5Value, ValueOfTheFirstFiveDigits) {
  const std::vector<std::pair<std::string, long>> cases = {
      {"00000", 0},       {"3FFFF", 262143}, {"0A00F", 40975},
      {"FFFFF", 1048575}, {"0C001", 49153},  {"3FFFF9", 262143},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(value, hex5_value(text)) << "text " << text;
  }
}

}  // namespace
}  // namespace vorel2
