// The two lookups of passes 3 and 4 when a table holds equal entries. A run
// never reaches pass 4 with two equal labels (pass 3 stops at the duplicate)
// nor with two equal register names (NAMEREG refuses a taken name), so the
// golden cases cannot show which entry wins; these cases pin the first row
// and the lowest register number, exact comparison and the empty results.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/label_table.h"
#include "model/register_name_table.h"

namespace {

// The address find_label views in the table, as a value to compare.
std::optional<std::string> address_of(const vorel2::LabelTable& table, std::string_view label) {
  const std::string* address = vorel2::find_label(table, label);
  return address ? std::optional<std::string>(*address) : std::nullopt;
}

TEST(FindLabel, FirstEqualRowWinsAndComparisonIsExact) {
  vorel2::LabelTable table;
  table.add({"loop", "000"});
  table.add({"Loop", "001"});
  table.add({"next", "01A"});
  table.add({"loop", "3FF"});  // a later row with an equal label

  struct Case {
    const char* label;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"loop", "000"},                                                      // row 1 wins over row 4
      {"Loop", "001"},         {"next", "01A"},    {"LOOP", std::nullopt},  // no case folding
      {"nex", std::nullopt},                                                // a prefix is no match
      {"next ", std::nullopt}, {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(address_of(table, c.label), c.expected) << "label '" << c.label << "'";
  }
}

TEST(FindLabel, EmptyTableHasNoResult) {
  const vorel2::LabelTable table;
  EXPECT_EQ(address_of(table, "loop"), std::nullopt);
  EXPECT_EQ(address_of(table, ""), std::nullopt);
}

// The index of a table grows as rows come: every label keeps its first row
// through every growth, and a later equal row is told the earlier one.
TEST(FindLabel, ManyLabelsKeepTheirFirstRowsAsTheTableGrows) {
  vorel2::LabelTable table;
  const int kLabels = 3000;
  auto label = [](int i) { return std::string("L").append(std::to_string(i)); };
  for (int i = 0; i < kLabels; ++i) {
    EXPECT_EQ(table.add({label(i), std::to_string(i)}), std::nullopt) << label(i);
  }
  for (int i = 0; i < kLabels; i += 7) {
    EXPECT_EQ(table.add({label(i), "dup"}), std::optional<std::size_t>(i)) << label(i);
    EXPECT_FALSE(table.add_new({label(i), "dup"})) << label(i);
  }
  for (int i = 0; i < kLabels; ++i) {
    ASSERT_EQ(address_of(table, label(i)), std::to_string(i)) << label(i);
  }
  EXPECT_EQ(address_of(table, "L3000"), std::nullopt);
  EXPECT_TRUE(table.add_new({"L3000", "new"}));
  EXPECT_EQ(address_of(table, "L3000"), "new");
  table.clear();
  EXPECT_EQ(table.count(), 0);
  EXPECT_EQ(address_of(table, "L1"), std::nullopt);
}

TEST(FindRegister, LowestEqualEntryWinsAndComparisonIsExact) {
  vorel2::RegisterNameTable table;
  table.rename(3, "count");
  table.rename(7, "count");  // not reachable through NAMEREG
  table.rename(9, "");       // an empty entry still matches no empty name

  struct Case {
    const char* name;
    int expected;
  };
  const Case cases[] = {
      {"count", 3}, {"Count", -1}, {"s03", -1}, {"s00", 0},  {"s0A", 10},
      {"s0a", -1},  {"S0A", -1},   {"s1F", 31}, {"s20", -1}, {"", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(table.find(c.name), c.expected) << "name '" << c.name << "'";
  }
}

}  // namespace
