// find_instruction looks mnemonics up in a hash table of packed keys: every
// name must be found as itself and nothing else, whatever slot it landed in.

#include "isa/instruction_set.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vorel2 {
namespace {

using namespace std::string_view_literals;

TEST(FindInstruction, FindsEveryNameAsItself) {
  for (const Instruction& instruction : kInstructions) {
    EXPECT_EQ(&instruction, find_instruction(instruction.name)) << instruction.name;
  }
}

TEST(FindInstruction, FindsNoNearMiss) {
  for (std::string_view text :
       {"", "load", "Load", "LOA", "LOADX", "LOAD ", " LOAD", "ADDRESS", "CONSTANT", "NAMEREG",
        "RETURNIX", "SR", "SL2", "ENABL", "INTERRUPT", "ADDCYADDCY"}) {
    EXPECT_EQ(nullptr, find_instruction(text)) << '"' << text << '"';
  }
  // A NUL packs as a zero byte of the key: its length keeps it apart.
  for (std::string_view text : {"\0OR"sv, "OR\0"sv, "\0\0\0\0\0RL"sv, "RL\0\0\0\0\0\0"sv, "\0"sv}) {
    EXPECT_EQ(nullptr, find_instruction(text)) << text.size() << " characters";
  }
  // Every name less its last character, and with a character more.
  for (const Instruction& instruction : kInstructions) {
    std::string name(instruction.name);
    std::string shorter = name.substr(0, name.size() - 1);
    if (find_instruction(shorter) != nullptr) {
      EXPECT_EQ(shorter, find_instruction(shorter)->name);
    }
    EXPECT_EQ(nullptr, find_instruction(name + "A")) << name;
  }
}

}  // namespace
}  // namespace vorel2
