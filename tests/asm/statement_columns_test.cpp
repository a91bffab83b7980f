/*
 * Checks where statement_columns finds the label, instruction and operands of a source line. A
 * place is a column counted from 1 and a width, with column 0 for a part the line does not have.
 * The first tests compare places with fixed numbers. The last one cuts each place out of its line
 * with word_at and compares the text with the field split_statement gives for the same line, so it
 * holds the two functions to each other and not to a written result.
 */
#include <gtest/gtest.h>

#include <string>

#include "source/pass1_read_source.h"
#include "source/source_reader.h"

namespace vorel2 {
namespace {

// The text a place names in the line, to compare it with the field that
// split_statement cuts.
std::string word_at(const std::string& line, WordPlace place) {
  // Column 0 has to be caught first: 0 - 1 turned into std::size_t is a huge offset, for which
  // substr throws std::out_of_range.
  if (place.column == 0) return "";
  return line.substr(static_cast<std::size_t>(place.column - 1),
                     static_cast<std::size_t>(place.width));
}

TEST(StatementColumns, PlacesOfTheParts) {
  StatementColumns c = statement_columns("loop:  ADD s01, 1f ; step");
  EXPECT_EQ(c.label.column, 1);
  EXPECT_EQ(c.label.width, 4);
  EXPECT_EQ(c.instruction.column, 8);
  EXPECT_EQ(c.instruction.width, 3);
  EXPECT_EQ(c.operand1.column, 12);
  EXPECT_EQ(c.operand1.width, 3);
  EXPECT_EQ(c.operand2.column, 17);
  EXPECT_EQ(c.operand2.width, 2);
}

TEST(StatementColumns, ATabCountsAsOneColumn) {
  // The first TAB is column 1, JUMP takes 2 to 5 and the second TAB is 6, so the operand starts at
  // 7.
  StatementColumns c = statement_columns("\tJUMP\ttock");
  EXPECT_EQ(c.instruction.column, 2);
  EXPECT_EQ(c.operand1.column, 7);
}

TEST(StatementColumns, MissingPartsHaveColumnZero) {
  StatementColumns c = statement_columns("  RETURN ; done");
  EXPECT_EQ(c.label.column, 0);
  EXPECT_EQ(c.instruction.column, 3);
  EXPECT_EQ(c.operand1.column, 0);
  EXPECT_EQ(c.operand2.column, 0);
  EXPECT_EQ(statement_columns("; only").instruction.column, 0);
  EXPECT_EQ(statement_columns("here:").instruction.column, 0);
  // An empty first operand with a second one.
  StatementColumns j = statement_columns("JUMP , loop");
  EXPECT_EQ(j.operand1.column, 0);
  EXPECT_EQ(j.operand2.column, 8);
}

// Every place names exactly the text of its field, for the lines of the
// split_statement cases and some more.
TEST(StatementColumns, AgreeWithSplitStatement) {
  const char* lines[] = {"loop: LOAD s00, 05 ; start",
                         "  RETURN",
                         "; only a comment",
                         "here:",
                         "JUMP NZ,loop",
                         "LOAD \ts01,s02",
                         "ADD s00, s01, s02",
                         "a;b:c",
                         "x : y z",
                         "load s00,0a",
                         "\t \t",
                         "lbl:\tINPUT s00, ( s05 ) ;x",
                         "x:y:z",
                         " , ",
                         "SR0 ,s01",
                         "a,b"};
  for (std::string line : lines) {
    StatementView r = split_statement(line);
    StatementColumns c = statement_columns(line);
    // Since word_at gives an empty text for column 0, a field that split_statement leaves empty
    // passes only if its place is missing or has no width.
    EXPECT_EQ(word_at(line, c.label), r.label) << line;
    EXPECT_EQ(word_at(line, c.instruction), r.instruction) << line;
    EXPECT_EQ(word_at(line, c.operand1), r.operand1) << line;
    EXPECT_EQ(word_at(line, c.operand2), r.operand2) << line;
  }
}

}  // namespace
}  // namespace vorel2
