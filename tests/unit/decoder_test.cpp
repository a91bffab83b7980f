// The decoder reads codes back through the instruction table. Every code
// that decodes must encode back to itself, the number of such codes follows
// from the formats, and the disassembled texts are the statements the
// encoder's own examples start from.
#include "isa/decoder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace vorel2 {
namespace {

TEST(Decoder, EveryDecodedCodeEncodesBackToItself) {
  std::map<std::string_view, int> per_instruction;
  int valid = 0;
  for (std::uint32_t word = 0; word <= 0x3FFFF; ++word) {
    std::optional<DecodedWord> d = decode_word(word);
    if (!d) continue;
    ++valid;
    ++per_instruction[d->instruction->name];
    ASSERT_EQ(word, encode_word(*d)) << std::hex << word;
  }
  // LOAD .. SUBCY: 2^13 constant and 2^10 register forms each; INPUT and
  // OUTPUT the same; JUMP and CALL 2^10 plain and 2^12 conditional; RETURN
  // 1 + 4; each shift 32; RETURNI 2; ENABLE and DISABLE 1 each.
  EXPECT_EQ(8 * 9216 + 2 * 9216 + 2 * 5120 + 5 + 10 * 32 + 2 + 2, valid);
  EXPECT_EQ(9216, per_instruction["SUBCY"]);
  EXPECT_EQ(9216, per_instruction["OUTPUT"]);
  EXPECT_EQ(5120, per_instruction["CALL"]);
  EXPECT_EQ(5, per_instruction["RETURN"]);
  EXPECT_EQ(32, per_instruction["RL"]);
  EXPECT_EQ(2, per_instruction["RETURNI"]);
  EXPECT_EQ(1, per_instruction["DISABLE"]);
}

// Every way of writing every instruction, built field by field: for each
// form its plain and its register, flag-test or ENABLE variant, over every
// value of its operand fields.
std::vector<DecodedWord> every_instruction_written() {
  std::vector<DecodedWord> all;
  for (const Instruction& in : kInstructions) {
    DecodedWord d;
    d.instruction = &in;
    switch (in.form) {
      case OperandForm::kRegisterAndOperand:
      case OperandForm::kRegisterAndPort:
        for (int x = 0; x < 32; ++x) {
          for (int k = 0; k < 256; ++k) {
            d.x = static_cast<std::uint8_t>(x), d.k = static_cast<std::uint8_t>(k);
            all.push_back(d);
          }
        }
        d.k = 0, d.register_operand = true;
        for (int x = 0; x < 32; ++x) {
          for (int y = 0; y < 32; ++y) {
            d.x = static_cast<std::uint8_t>(x), d.y = static_cast<std::uint8_t>(y);
            all.push_back(d);
          }
        }
        break;
      case OperandForm::kAddress:
      case OperandForm::kOptionalFlag: {
        const int addresses = in.form == OperandForm::kAddress ? 1024 : 1;
        for (int a = 0; a < addresses; ++a) {
          d.address = static_cast<std::uint16_t>(a), d.conditional = false, d.flag = 0;
          all.push_back(d);
          d.conditional = true;
          for (int f = 0; f < 4; ++f) {
            d.flag = static_cast<std::uint8_t>(f);
            all.push_back(d);
          }
        }
        break;
      }
      case OperandForm::kRegister:
        for (int x = 0; x < 32; ++x) {
          d.x = static_cast<std::uint8_t>(x);
          all.push_back(d);
        }
        break;
      case OperandForm::kEnableOrDisable:
        all.push_back(d);
        d.enable = true;
        all.push_back(d);
        break;
      case OperandForm::kInterrupt: all.push_back(d); break;
    }
  }
  return all;
}

auto fields(const DecodedWord& d) {
  return std::make_tuple(d.instruction, d.register_operand, d.conditional, d.flag, d.x, d.y, d.k,
                         d.address, d.enable);
}

// The decoder looks a word up rather than trying every instruction in turn:
// over all 2^18 words it must give exactly the instructions written above,
// every field as written, and nothing for every other word.
TEST(Decoder, DecodesEveryWordToTheInstructionThatEncodesIt) {
  std::map<std::uint32_t, DecodedWord> written;
  for (const DecodedWord& d : every_instruction_written()) {
    ASSERT_TRUE(written.emplace(encode_word(d), d).second)
        << "two instructions share the code " << std::hex << encode_word(d);
  }
  for (std::uint32_t word = 0; word <= 0x3FFFF; ++word) {
    std::optional<DecodedWord> decoded = decode_word(word);
    auto expected = written.find(word);
    if (expected == written.end()) {
      ASSERT_FALSE(decoded) << std::hex << word << " decodes to " << disassemble(*decoded);
      continue;
    }
    ASSERT_TRUE(decoded) << std::hex << word << " is " << disassemble(expected->second);
    ASSERT_EQ(fields(expected->second), fields(*decoded))
        << std::hex << word << ": " << disassemble(*decoded);
  }
}

TEST(Decoder, DisassemblesTheEncodersExamples) {
  const struct {
    std::uint32_t code;
    const char* text;
  } cases[] = {
      {0x00A05, "LOAD s0A, 05"},     {0x181F8, "ADD s01, s1F"},      {0x17078, "XOR s10, s0F"},
      {0x0FFFF, "SUBCY s1F, FF"},    {0x3541A, "JUMP NZ, 01A"},      {0x363FF, "CALL 3FF"},
      {0x37BFF, "CALL C, 3FF"},      {0x25C00, "RETURN NC"},         {0x24000, "RETURN"},
      {0x2830E, "SR0 s03"},          {0x29F07, "SL1 s1F"},           {0x28702, "RL s07"},
      {0x28A0C, "RR s0A"},           {0x28A0A, "SRX s0A"},           {0x28A04, "SLX s0A"},
      {0x28008, "SRA s00"},          {0x28000, "SLA s00"},           {0x2800F, "SR1 s00"},
      {0x28006, "SL0 s00"},          {0x30228, "INPUT s02, (s05)"},  {0x20000, "INPUT s00, 00"},
      {0x2223F, "OUTPUT s02, 3F"},   {0x33FF8, "OUTPUT s1F, (s1F)"}, {0x00500, "LOAD s05, 00"},
      {0x10000, "LOAD s00, s00"},    {0x2C001, "RETURNI ENABLE"},    {0x2C000, "RETURNI DISABLE"},
      {0x3C001, "ENABLE INTERRUPT"}, {0x3C000, "DISABLE INTERRUPT"}, {0x34000, "JUMP 000"},
  };
  for (const auto& c : cases) {
    std::optional<DecodedWord> d = decode_word(c.code);
    ASSERT_TRUE(d) << std::hex << c.code;
    EXPECT_EQ(c.text, disassemble(*d)) << std::hex << c.code;
  }
}

TEST(Decoder, RefusesCodesWithBitsOutsideTheirFields) {
  for (std::uint32_t code : {
           0x10001u,  // register form with a low bit set
           0x30227u,  // register port with a low bit set
           0x34400u,  // unconditional JUMP with flag bits
           0x24001u,  // RETURN with address bits
           0x24400u,  // unconditional RETURN with flag bits
           0x28010u,  // shift with a bit in its zero field
           0x28001u,  // no shift has these last four bits
           0x2800Bu,  // nor these
           0x2C002u,  // RETURNI with another low bit
           0x3C002u,  // ENABLE/DISABLE with another low bit
           0x38000u,  // no instruction starts 11100
           0x40000u,  // above 18 bits
       }) {
    EXPECT_FALSE(decode_word(code)) << std::hex << code;
  }
}

// Where control goes, as the instruction table says: only an unconditional
// JUMP or RETURN and RETURNI end the flow; ENABLE INTERRUPT and RETURNI
// ENABLE enable interrupts.
TEST(Decoder, TellsWhereControlGoesAndWhatEnablesInterrupts) {
  const struct {
    std::uint32_t code;
    bool runs_on;
    bool enables;
  } cases[] = {
      {0x00000, true, false},   // LOAD s00, 00
      {0x34005, false, false},  // JUMP 005
      {0x35405, true, false},   // JUMP NZ, 005
      {0x36005, true, false},   // CALL 005: on there once the routine returns
      {0x37C05, true, false},   // CALL NC, 005
      {0x24000, false, false},  // RETURN
      {0x25800, true, false},   // RETURN C
      {0x2C000, false, false},  // RETURNI DISABLE
      {0x2C001, false, true},   // RETURNI ENABLE
      {0x3C001, true, true},    // ENABLE INTERRUPT
      {0x3C000, true, false},   // DISABLE INTERRUPT
      {0x2800E, true, false},   // SR0 s00
  };
  for (const auto& c : cases) {
    std::optional<DecodedWord> d = decode_word(c.code);
    ASSERT_TRUE(d) << std::hex << c.code;
    EXPECT_EQ(c.runs_on, runs_on(*d)) << std::hex << c.code;
    EXPECT_EQ(c.enables, enables_interrupts(*d)) << std::hex << c.code;
  }
}

}  // namespace
}  // namespace vorel2
