#include "asm/name_uses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorel2 {
namespace {

// "name@line:column" of each unused definition, in their order.
std::vector<std::string> unused(const NameUses& names) {
  std::vector<std::string> out;
  names.for_each_unused([&](std::string_view name, int line, WordPlace place) {
    out.push_back(std::string(name) + "@" + std::to_string(line) + ":" +
                  std::to_string(place.column));
  });
  return out;
}

TEST(NameUses, AUseBeforeOrAfterItsDefinitionCountsAndNamesMatchWhole) {
  NameUses names;
  names.use("later");  // a jump ahead to its label
  names.define("early", 1, {1, 5});
  names.define("later", 2, {1, 5});
  names.define("ab", 3, {10, 2});
  names.define("abc", 4, {10, 3});
  names.define("a", 5, {10, 1});
  names.define("", 6, {1, 0});
  names.use("early");
  names.use("early");
  names.use("ab");
  names.use("Abc");  // names are case sensitive
  EXPECT_EQ(unused(names), (std::vector<std::string>{"abc@4:10", "a@5:10", "@6:1"}));
}

TEST(NameUses, ANameDefinedTwiceIsUsedByOneUse) {
  NameUses names;
  names.define("twice", 1, {1, 5});
  names.define("once", 2, {1, 4});
  names.define("twice", 3, {1, 5});
  EXPECT_EQ(unused(names), (std::vector<std::string>{"twice@1:1", "once@2:1", "twice@3:1"}));
  names.use("twice");
  EXPECT_EQ(unused(names), std::vector<std::string>{"once@2:1"});
}

// k32728 and k261234 have the same hash: the names, not their hashes, match.
TEST(NameUses, NamesOfOneHashStayApart) {
  NameUses names;
  names.define("k32728", 1, {1, 6});
  names.define("k261234", 2, {1, 7});
  names.use("k261234");
  EXPECT_EQ(unused(names), std::vector<std::string>{"k32728@1:1"});
}

// Far more names than the index first holds, so that it grows several
// times: a third used before their definitions, a third after them all.
TEST(NameUses, ManyNames) {
  NameUses names;
  std::vector<std::string> expected;
  constexpr int kNames = 20000;
  for (int i = 0; i < kNames; ++i) {
    const std::string name = "n_" + std::to_string(i);
    if (i % 3 == 0) names.use(name);
    names.define(name, i + 1, {1, static_cast<int>(name.size())});
    if (i % 3 == 2) expected.push_back(name + "@" + std::to_string(i + 1) + ":1");
  }
  // The uses of the names of i % 3 == 1 come after every definition.
  for (int i = 1; i < kNames; i += 3) names.use("n_" + std::to_string(i));
  EXPECT_EQ(unused(names), expected);
}

}  // namespace
}  // namespace vorel2
