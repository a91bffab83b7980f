// find_constant searches only rows 1 to n. Pass 2 and pass 4 always pass the
// full count, so the golden cases never show a search limited below it; these
// cases pin that limit, the empty result and the first-match rule.
#include "model/constant_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

vorel2::ConstantTable make_table() {
  vorel2::ConstantTable table;
  table.add({"max", "1F"});
  table.add({"Max", "20"});
  table.add({"limit", "7E"});
  table.add({"max", "33"});  // a later row with an equal label
  return table;
}

struct FindCase {
  const char* label;
  int n;
  const char* expected;
};

// The value find_constant views in the table; empty for none.
std::string value_of(const vorel2::ConstantTable& table, std::string_view label, int n) {
  const std::string* value = vorel2::find_constant(table, label, n);
  return value ? *value : std::string();
}

TEST(FindConstant, SearchesRowsOneToN) {
  const vorel2::ConstantTable table = make_table();
  const FindCase cases[] = {
      {"max", 4, "1F"},                                      // the first equal row wins over row 4
      {"Max", 4, "20"},                                      // labels are compared exactly
      {"MAX", 4, ""},                                        // no case folding
      {"limit", 3, "7E"},                                    // row n itself is searched
      {"limit", 2, ""},                                      // a row above n is not searched
      {"Max", 1, ""},     {"max", 1, "1F"}, {"max", 0, ""},  // n = 0 searches nothing
      {"", 4, ""},                                           // the empty label names no constant
      {"lim", 4, ""},                                        // a prefix is no match
      {"limits", 4, ""},
  };
  for (const FindCase& c : cases) {
    EXPECT_EQ(value_of(table, c.label, c.n), c.expected)
        << "label '" << c.label << "', n = " << c.n;
  }
}

TEST(FindConstant, EmptyTable) {
  const vorel2::ConstantTable table;
  EXPECT_EQ(value_of(table, "max", 0), "");
}

}  // namespace
