// The conversions between hex digits, bit texts and values.

#include "base/conversions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "os/fatal_error.h"

namespace vorel2 {
namespace {

// Three digits give the ten bits of an address: 123 is 0001 0010 0011, and without its two highest
// bits 0100100011.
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

TEST(HexToBits, ACharacterThatIsNoUpperCaseDigitIsAnIllegalFunctionCall) {
  for (const std::string hex : {"G", "a", "1x", "0 1", "-1"}) {
    try {
      hex_to_bits(hex);
      // Reached only when nothing was thrown; without it a character wrongly accepted would pass
      // unnoticed.
      ADD_FAILURE() << "no fatal condition for " << hex;
    } catch (const FatalError& e) {
      EXPECT_EQ(FatalCode::kIllegalFunctionCall, e.code) << "hex " << hex;
    }
  }
}

// Five digits are a minimum, not a limit: 21 ones give six. A character other than 1 still takes
// up a bit position, so 1x1 is 4 + 0 + 1 = 5.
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

// The result is a signed 16-bit value, so 8000 is -32768 and 10000 wraps to 0. A character that is
// no upper-case digit raises nothing here, unlike in hex_to_bits, but counts as -1 in its place:
// 1G is 16 - 1 = 15.
TEST(HexValue, BaseSixteenWrappingInSixteenBits) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"00", 0},    {"3FF", 1023}, {"FFF", 4095}, {"7FFF", 32767}, {"8000", -32768}, {"FFFF", -1},
      {"10000", 0}, {"", 0},       {"G", -1},     {"1G", 15},      {"0a", -1},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(value, hex_value(text)) << "text " << text;
  }
}

// Five digits exceed 16 bits, so nothing wraps here: FFFFF stays 1048575. A sixth digit is
// ignored, as 3FFFF9 shows.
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
