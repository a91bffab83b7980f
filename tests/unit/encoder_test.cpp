// The encoder turns one resolved statement into its 18-bit code. Every row
// gives the statement as pass 4 leaves it and the code as five hex digits,
// worked out by hand from the bit layout of the instruction formats (see
// source/instruction_set.h), not from the table the encoder reads.

#include "listing/encoder.h"

#include <gtest/gtest.h>

#include <string>

#include "base/console_lines.h"
#include "base/conversions.h"
#include "model/statement_record.h"

namespace vorel2 {
namespace {

struct EncoderCase {
  const char* instruction;
  const char* operand1;
  const char* op1_value;
  const char* operand2;
  const char* op2_value;
  const char* code;  // five hex digits, or "" for no code
};

StatementRecord record_of(const EncoderCase& c) {
  StatementRecord record;
  record.address = "000";
  record.instruction = c.instruction;
  record.operand1 = c.operand1;
  record.op1_value = c.op1_value;
  record.operand2 = c.operand2;
  record.op2_value = c.op2_value;
  return record;
}

std::string describe(const EncoderCase& c) {
  return statement_text("", c.instruction, c.operand1, c.operand2, "") + " [" + c.op1_value +
         "] [" + c.op2_value + "]";
}

const EncoderCase kCases[] = {
    // Arithmetic and logic with a constant: X and K at their extremes, each
    // alone so that neither field can leak into the other.
    {"LOAD", "s00", "s00", "00", "00", "00000"},
    {"LOAD", "s00", "s00", "FF", "FF", "000FF"},
    {"LOAD", "s1F", "s1F", "00", "00", "01F00"},
    {"LOAD", "s0A", "s0A", "05", "05", "00A05"},  // 00 000 01010 00000101
    {"AND", "s00", "s00", "FF", "FF", "020FF"},   // 00 001 00000 11111111
    {"AND", "s1F", "s1F", "00", "00", "03F00"},
    {"OR", "s00", "s00", "FF", "FF", "040FF"},
    {"OR", "s1F", "s1F", "00", "00", "05F00"},
    {"XOR", "s00", "s00", "FF", "FF", "060FF"},
    {"XOR", "s1F", "s1F", "00", "00", "07F00"},
    {"ADD", "s00", "s00", "FF", "FF", "080FF"},  // 00 100 00000 11111111
    {"ADD", "s1F", "s1F", "00", "00", "09F00"},
    {"ADDCY", "s00", "s00", "FF", "FF", "0A0FF"},
    {"ADDCY", "s1F", "s1F", "00", "00", "0BF00"},
    {"SUB", "s00", "s00", "FF", "FF", "0C0FF"},
    {"SUB", "s1F", "s1F", "00", "00", "0DF00"},
    {"SUB", "s0A", "s0A", "01", "01", "0CA01"},  // 00 110 01010 00000001
    {"SUBCY", "s00", "s00", "FF", "FF", "0E0FF"},
    {"SUBCY", "s1F", "s1F", "00", "00", "0FF00"},
    {"SUBCY", "s1F", "s1F", "FF", "FF", "0FFFF"},  // 00 111 11111 11111111

    // Arithmetic and logic with a second register.
    {"LOAD", "s00", "s00", "s00", "s00", "10000"},
    {"LOAD", "s00", "s00", "s1F", "s1F", "100F8"},  // 01 000 00000 11111 000
    {"LOAD", "s1F", "s1F", "s00", "s00", "11F00"},  // 01 000 11111 00000 000
    {"AND", "s00", "s00", "s1F", "s1F", "120F8"},
    {"AND", "s1F", "s1F", "s00", "s00", "13F00"},
    {"OR", "s00", "s00", "s1F", "s1F", "140F8"},
    {"OR", "s1F", "s1F", "s00", "s00", "15F00"},
    {"XOR", "s00", "s00", "s1F", "s1F", "160F8"},
    {"XOR", "s1F", "s1F", "s00", "s00", "17F00"},
    {"XOR", "s10", "s10", "s0F", "s0F", "17078"},  // 01 011 10000 01111 000
    {"ADD", "s00", "s00", "s1F", "s1F", "180F8"},
    {"ADD", "s1F", "s1F", "s00", "s00", "19F00"},
    {"ADD", "s01", "s01", "s1F", "s1F", "181F8"},  // 01 100 00001 11111 000
    {"ADDCY", "s00", "s00", "s1F", "s1F", "1A0F8"},
    {"ADDCY", "s1F", "s1F", "s00", "s00", "1BF00"},
    {"SUB", "s00", "s00", "s1F", "s1F", "1C0F8"},
    {"SUB", "s1F", "s1F", "s00", "s00", "1DF00"},
    {"SUBCY", "s00", "s00", "s1F", "s1F", "1E0F8"},
    {"SUBCY", "s1F", "s1F", "s00", "s00", "1FF00"},
    {"SUBCY", "s1F", "s1F", "s1F", "s1F", "1FFF8"},  // 01 111 11111 11111 000

    // Names and constant labels arrive as their values: only the value
    // fields decide the code.
    {"LOAD", "count", "s05", "00", "00", "00500"},
    {"LOAD", "s00", "s00", "max", "3F", "0003F"},
    {"ADD", "total", "s1E", "step", "s01", "19E08"},  // 01 100 11110 00001 000

    // INPUT and OUTPUT, by port address and by register port.
    {"INPUT", "s00", "s00", "00", "00", "20000"},
    {"INPUT", "s00", "s00", "FF", "FF", "200FF"},
    {"INPUT", "s1F", "s1F", "00", "00", "21F00"},
    {"INPUT", "s00", "s00", "(s00)", "(s00)", "30000"},
    {"INPUT", "s00", "s00", "(s1F)", "(s1F)", "300F8"},  // 11 00 0 00000 11111 000
    {"INPUT", "s1F", "s1F", "(s00)", "(s00)", "31F00"},
    {"INPUT", "s02", "s02", "(s05)", "(s05)", "30228"},  // 11 00 0 00010 00101 000
    {"INPUT", "s00", "s00", "(port)", "(s1B)", "300D8"},
    {"OUTPUT", "s00", "s00", "00", "00", "22000"},
    {"OUTPUT", "s00", "s00", "FF", "FF", "220FF"},  // 10 00 1 00000 11111111
    {"OUTPUT", "s1F", "s1F", "00", "00", "23F00"},
    {"OUTPUT", "s02", "s02", "3F", "3F", "2223F"},
    {"OUTPUT", "s00", "s00", "(s00)", "(s00)", "32000"},
    {"OUTPUT", "s00", "s00", "(s1F)", "(s1F)", "320F8"},
    {"OUTPUT", "s1F", "s1F", "(s00)", "(s00)", "33F00"},
    {"OUTPUT", "s1F", "s1F", "(s1F)", "(s1F)", "33FF8"},  // 11 00 1 11111 11111 000

    // JUMP and CALL, unconditional and with every flag test, at the address
    // extremes and at 155 / 2AA, whose alternating bits show the order.
    {"JUMP", "000", "000", "", "", "34000"},
    {"JUMP", "3FF", "3FF", "", "", "343FF"},
    {"JUMP", "155", "155", "", "", "34155"},  // 1101 0 0 00 0101010101
    {"JUMP", "loop", "01A", "", "", "3401A"},
    {"JUMP", "Z", "Z", "000", "000", "35000"},
    {"JUMP", "Z", "Z", "3FF", "3FF", "353FF"},
    {"JUMP", "NZ", "NZ", "000", "000", "35400"},
    {"JUMP", "NZ", "NZ", "01A", "01A", "3541A"},  // 1101 0 1 01 0000011010
    {"JUMP", "NZ", "NZ", "2AA", "2AA", "356AA"},
    {"JUMP", "C", "C", "000", "000", "35800"},
    {"JUMP", "C", "C", "3FF", "3FF", "35BFF"},
    {"JUMP", "NC", "NC", "000", "000", "35C00"},
    {"JUMP", "NC", "NC", "3FF", "3FF", "35FFF"},  // 1101 0 1 11 1111111111
    {"CALL", "000", "000", "", "", "36000"},
    {"CALL", "3FF", "3FF", "", "", "363FF"},  // 1101 1 0 00 1111111111
    {"CALL", "2AA", "2AA", "", "", "362AA"},
    {"CALL", "Z", "Z", "000", "000", "37000"},
    {"CALL", "Z", "Z", "3FF", "3FF", "373FF"},
    {"CALL", "NZ", "NZ", "000", "000", "37400"},
    {"CALL", "NZ", "NZ", "3FF", "3FF", "377FF"},
    {"CALL", "C", "C", "000", "000", "37800"},
    {"CALL", "C", "C", "3FF", "3FF", "37BFF"},  // 1101 1 1 10 1111111111
    {"CALL", "NC", "NC", "000", "000", "37C00"},
    {"CALL", "NC", "NC", "sub", "3FF", "37FFF"},

    // RETURN without and with every flag test.
    {"RETURN", "", "", "", "", "24000"},  // 10010 0 00 0000000000
    {"RETURN", "Z", "Z", "", "", "25000"},
    {"RETURN", "NZ", "NZ", "", "", "25400"},
    {"RETURN", "C", "C", "", "", "25800"},
    {"RETURN", "NC", "NC", "", "", "25C00"},  // 10010 1 11 0000000000

    // Every shift and rotate with s00 and with s1F, and a few registers
    // between them.
    {"SR0", "s00", "s00", "", "", "2800E"},  // 10100 00000 0000 1 11 0
    {"SR1", "s00", "s00", "", "", "2800F"},
    {"SRX", "s00", "s00", "", "", "2800A"},  // 10100 00000 0000 1 01 0
    {"SRA", "s00", "s00", "", "", "28008"},
    {"RR", "s00", "s00", "", "", "2800C"},
    {"SL0", "s00", "s00", "", "", "28006"},
    {"SL1", "s00", "s00", "", "", "28007"},
    {"SLX", "s00", "s00", "", "", "28004"},  // 10100 00000 0000 0 10 0
    {"SLA", "s00", "s00", "", "", "28000"},
    {"RL", "s00", "s00", "", "", "28002"},
    {"SR0", "s1F", "s1F", "", "", "29F0E"},
    {"SR1", "s1F", "s1F", "", "", "29F0F"},
    {"SRX", "s1F", "s1F", "", "", "29F0A"},
    {"SRA", "s1F", "s1F", "", "", "29F08"},
    {"RR", "s1F", "s1F", "", "", "29F0C"},
    {"SL0", "s1F", "s1F", "", "", "29F06"},
    {"SL1", "s1F", "s1F", "", "", "29F07"},  // 10100 11111 0000 0 11 1
    {"SLX", "s1F", "s1F", "", "", "29F04"},
    {"SLA", "s1F", "s1F", "", "", "29F00"},
    {"RL", "s1F", "s1F", "", "", "29F02"},
    {"SR0", "s03", "s03", "", "", "2830E"},
    {"RL", "s07", "s07", "", "", "28702"},
    {"RR", "s0A", "s0A", "", "", "28A0C"},
    {"SRX", "s0A", "s0A", "", "", "28A0A"},
    {"SLX", "s0A", "s0A", "", "", "28A04"},

    // The interrupt instructions have fixed codes.
    {"RETURNI", "ENABLE", "ENABLE", "", "", "2C001"},    // 101100000000000001
    {"RETURNI", "DISABLE", "DISABLE", "", "", "2C000"},  // 101100000000000000
    {"ENABLE", "INTERRUPT", "INTERRUPT", "", "", "3C001"},
    {"DISABLE", "INTERRUPT", "INTERRUPT", "", "", "3C000"},

    // Directives and statements without an instruction have no code.
    {"NAMEREG", "s05", "s05", "count", "count", ""},
    {"CONSTANT", "max", "max", "3F", "3F", ""},
    {"ADDRESS", "100", "100", "", "", ""},
    {"", "", "", "", "", ""},
};

TEST(EncodeStatement, GivesTheCodeOfEveryInstructionForm) {
  for (const EncoderCase& c : kCases) {
    SCOPED_TRACE(describe(c));
    const std::string bits = encode_statement(record_of(c));
    if (std::string(c.code).empty()) {
      EXPECT_EQ("", bits);
      continue;
    }
    ASSERT_EQ(18u, bits.size()) << bits;
    EXPECT_EQ(std::string::npos, bits.find_first_not_of("01")) << bits;
    EXPECT_EQ(c.code, bits_to_hex5(bits)) << bits;
  }
}

TEST(EncodeStatement, GivesTheBitTextMostSignificantFirst) {
  // LOAD s0A, 05: 0 0 000 01010 00000101.
  EXPECT_EQ("000000101000000101",
            encode_statement(record_of({"LOAD", "s0A", "s0A", "05", "05", ""})));
  // CALL C, 3FF: 1101 1 1 10 1111111111.
  EXPECT_EQ("110111101111111111",
            encode_statement(record_of({"CALL", "C", "C", "3FF", "3FF", ""})));
}

}  // namespace
}  // namespace vorel2
