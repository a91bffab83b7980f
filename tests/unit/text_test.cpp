// The text operations every pass shares: trimming, letter case, and the
// hexadecimal and number texts.

#include "base/text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace vorel2 {
namespace {

using namespace std::string_literals;

// Rows are brace-initialised by position, so input must stay ahead of expected.
struct TextCase {
  std::string input;
  std::string expected;
};

TEST(TrimBlanks, RemovesOnlyLeadingAndTrailingBlanksAndTabs) {
  // Blank-only and empty inputs both give an empty string, while blanks between other characters
  // survive. The s suffix on the NUL row keeps the full length; a plain literal would be cut at
  // its first NUL and leave a single blank.
  const std::vector<TextCase> cases = {
      {"\t  ab \t", "ab"},
      {"   ", ""},
      {"\t\t", ""},
      {"", ""},
      {"x", "x"},
      {"a b", "a b"},
      {" \t a \t b \t ", "a \t b"},
      {"\nab\n", "\nab\n"},  // line ends are no blanks
      {"\rab\r", "\rab\r"},
      {"\vab\f", "\vab\f"},
      {" \0ab\0 "s, "\0ab\0"s},  // NUL stays
      {"; comment  ", "; comment"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(c.expected, trim_blanks(c.input)) << "input \"" << c.input << "\"";
  }
}

TEST(LetterCase, ChangesOnlyAsciiLetters) {
  // Bytes from 0x80 up must pass through unchanged, so a multi-byte UTF-8 character such as
  // \xC3\xA9 is not damaged. The blank after \xA9 also ends that hex escape.
  const std::string mixed = "aZ09_-:;{}\t\x80\xC3\xA9 mX"s;
  EXPECT_EQ("AZ09_-:;{}\t\x80\xC3\xA9 MX"s, upper_case(mixed));
  EXPECT_EQ("az09_-:;{}\t\x80\xC3\xA9 mx"s, lower_case(mixed));
  EXPECT_EQ("", upper_case(""));
  EXPECT_EQ("prog.dvl", lower_case("PROG.DVL"));
}

TEST(HexText, UpperCaseDigitsWithoutLeadingZeros) {
  const std::vector<std::pair<long, std::string>> cases = {
      {0, "0"},       {9, "9"},        {10, "A"},         {255, "FF"},        {1023, "3FF"},
      {4096, "1000"}, {65535, "FFFF"}, {262143, "3FFFF"}, {1048575, "FFFFF"}, {0xABCDEF, "ABCDEF"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(expected, hex_text(value)) << "value " << value;
  }
  // Every digit of the widest value, and of a negative one as unsigned.
  const std::size_t digits = 2 * sizeof(long);
  // (Built by append: g++ 12 misreads "7" + std::string as an overlapping copy.)
  EXPECT_EQ(std::string(1, '7').append(digits - 1, 'F'),
            hex_text(std::numeric_limits<long>::max()));
  // -1 has every bit set, so it gives two F digits per byte of long: 16 digits where long has 8
  // bytes.
  EXPECT_EQ(std::string(digits, 'F'), hex_text(-1));
}

TEST(HexText, FixedWidthPadsButNeverCutsAndTakesNegativesAsSixteenBit) {
  // The width is a minimum, so 256 gives three digits. Negatives are reduced to their low sixteen
  // bits before padding: -65536 + 10 leaves 10, hence "0A", whereas hex_text keeps the full width
  // of long.
  const std::vector<std::pair<long, std::string>> two = {
      {0, "00"},    {10, "0A"},   {31, "1F"},   {255, "FF"},         {256, "100"},
      {300, "12C"}, {-1, "FFFF"}, {-2, "FFFE"}, {-65536 + 10, "0A"},
  };
  for (const auto& [value, expected] : two) {
    EXPECT_EQ(expected, hex2_text(value)) << "hex2_text " << value;
  }
  // -1 gives four digits here too, since the sixteen-bit value FFFF already exceeds the width of
  // three.
  const std::vector<std::pair<long, std::string>> three = {
      {0, "000"}, {15, "00F"}, {1023, "3FF"}, {4095, "FFF"}, {4096, "1000"}, {-1, "FFFF"},
  };
  for (const auto& [value, expected] : three) {
    EXPECT_EQ(expected, hex3_text(value)) << "hex3_text " << value;
  }
}

TEST(HexText, WrittenOverAnyTextGivesTheSameDigits) {
  // A text of the same length is written over in place, another replaced:
  // nothing of the old text may remain.
  const std::vector<std::string> before = {"", "x", "ZZZ", "ZZZZ",
                                           "a text too long for the buffer"};
  const std::vector<std::pair<long, std::size_t>> cases = {
      {0, 1}, {0, 3}, {0x3FF, 3}, {0xFFF, 3}, {0x1000, 3}, {-1, 3}, {5, 20}, {0xABCDE, 5},
  };
  for (const std::string& old : before) {
    for (const auto& [value, width] : cases) {
      std::string text = old;
      assign_hex_text(text, value, width);
      EXPECT_EQ(hex_text(value, width), text) << value << " over \"" << old << '"';
      text = old;
      assign_hex3_text(text, value);
      EXPECT_EQ(hex3_text(value), text) << value << " over \"" << old << '"';
    }
  }
}

TEST(NumberText, SignPositionThenDigitsWithoutTrailingBlank) {
  // The first column holds a minus or a blank. The limits take their digits from std::to_string
  // because the size of long varies by platform; the minimum matters because its positive
  // counterpart does not fit in a long.
  const std::vector<std::pair<long, std::string>> cases = {
      {0, " 0"},
      {7, " 7"},
      {300, " 300"},
      {4660, " 4660"},
      {262143, " 262143"},
      {-3, "-3"},
      {-1000, "-1000"},
      {std::numeric_limits<long>::max(),
       std::string(" ").append(std::to_string(std::numeric_limits<long>::max()))},
      {std::numeric_limits<long>::min(), std::to_string(std::numeric_limits<long>::min())},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(expected, number_text(value)) << "value " << value;
  }
}

}  // namespace
}  // namespace vorel2

// Every length copies exactly its bytes, whichever moves it takes (one to
// three bytes, two overlapping words of four or of eight, memcpy beyond 16),
// and writes nothing past them.
TEST(CopyShort, EveryLengthCopiesItsBytesAndNothingMore) {
  const std::string source = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";
  for (std::size_t n = 0; n <= 40; ++n) {
    std::string out(48, '.');
    char* end = vorel2::copy_short(out.data(), std::string_view(source).substr(3, n));
    EXPECT_EQ(end, out.data() + n) << n;
    EXPECT_EQ(out.substr(0, n), source.substr(3, n)) << n;
    EXPECT_EQ(out.substr(n), std::string(48 - n, '.')) << n;
  }
}
