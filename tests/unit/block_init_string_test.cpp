// block_init_string turns a template tag into the 64 hex digits of its
// memory block: a data tag takes the low four digits of 16 words, the last
// word first; a parity tag packs the first digit (bits 17 and 16) of 128
// words, two words to a digit, the last pair first.

#include "writers/block_init_string.h"

#include <gtest/gtest.h>

#include <string>

#include "model/run_state.h"

namespace vorel2 {
namespace {

const std::string kZeros64(64, '0');

TEST(BlockInitString, EveryTagOfAnEmptyMemoryIsSixtyFourZeros) {
  const ProgramMemory memory;
  for (const char* tag : {"INIT_00", "INIT_3F", "INITP_00", "INITP_07", "5", ""}) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(kZeros64, block_init_string(memory, tag));
  }
}

TEST(BlockInitString, SplitsTheTwoFirstWordsIntoDataAndParity) {
  ProgramMemory memory;
  memory.store_text(0, "3A5C1");
  memory.store_text(1, "1FFFF");
  // Data: word 1's FFFF, then word 0's A5C1 at the right-hand end.
  EXPECT_EQ(std::string(56, '0') + "FFFFA5C1", block_init_string(memory, "INIT_00"));
  // Parity digit 0: 4 x 1 (word 1) + 3 (word 0).
  EXPECT_EQ(std::string(63, '0') + "7", block_init_string(memory, "INITP_00"));
  // Neither word belongs to any other block.
  EXPECT_EQ(kZeros64, block_init_string(memory, "INIT_01"));
  EXPECT_EQ(kZeros64, block_init_string(memory, "INITP_01"));
}

TEST(BlockInitString, DataTagOfTheLastBlockTakesAddresses1008To1023) {
  ProgramMemory memory;
  const char* const digits = "0123456789ABCDEF";
  for (int i = 0; i < 16; ++i) {
    // Word 1008 + i holds 3 and four times the digit i: 30000, 31111, ...
    memory.store_text(1008 + i, std::string("3").append(4, digits[i]));
  }
  memory.store_text(1007, "1EEEE");  // the last word of block 3E
  memory.store_text(1024, "3FFFF");  // beyond the memory; never read
  std::string expected;
  for (int i = 15; i >= 0; --i) expected += std::string(4, digits[i]);
  EXPECT_EQ(expected, block_init_string(memory, "INIT_3F"));
  EXPECT_EQ("EEEE" + std::string(60, '0'), block_init_string(memory, "INIT_3E"));
}

TEST(BlockInitString, ParityTagOfTheLastBlockTakesAddresses896To1023) {
  ProgramMemory memory;
  // Word 896 + i has the first digit i mod 4 and low digits that must not
  // matter. Digit j pairs words 2j (first digit 0 or 2) and 2j + 1 (1 or 3):
  // 4 x 1 + 0 = 4 for even j, 4 x 3 + 2 = E for odd j.
  for (int i = 0; i < 128; ++i) {
    memory.store_text(896 + i, std::string(1, static_cast<char>('0' + i % 4)) + "FFFF");
  }
  memory.store_text(895, "3FFFF");  // the last word of parity block 6
  std::string expected;
  for (int j = 0; j < 32; ++j) expected += "E4";
  EXPECT_EQ(expected, block_init_string(memory, "INITP_07"));
  EXPECT_EQ("C" + std::string(63, '0'), block_init_string(memory, "INITP_06"));
}

TEST(BlockInitString, ShortTagsAreDataTagsIndexedByTheirWholeText) {
  ProgramMemory memory;
  memory.store_text(0, "0000A");   // block 0
  memory.store_text(80, "2BEEF");  // first word of block 5
  memory.store_text(95, "1CAFE");  // last word of block 5
  EXPECT_EQ("CAFE" + std::string(56, '0') + "BEEF", block_init_string(memory, "5"));
  EXPECT_EQ(std::string(63, '0') + "A", block_init_string(memory, ""));
  // Any fifth character other than P makes a data tag.
  EXPECT_EQ("CAFE" + std::string(56, '0') + "BEEF", block_init_string(memory, "INITX05"));
}

}  // namespace
}  // namespace vorel2
