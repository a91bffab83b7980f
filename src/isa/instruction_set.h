// The instruction set of the VOREL2 core: its 26 instructions, the form of
// their operands and the bits of their codes. Pass 2 checks operands by the
// form, pass 4 resolves them by it, the encoder builds codes from it, and the
// decoder and the simulator read codes back through the same table.
//
// A code has 18 bits, b17 (most significant) to b0. Its operand fields:
//
//   X  b12..b8   first register (sX)         Y  b7..b3   second register (sY)
//   K  b7..b0    constant or port address    A  b9..b0   program address
//   C  b11..b10  flag test: Z 00, NZ 01, C 10, NC 11
//
// The formats, with every operand field zero in the opcode column:
//
//   LOAD .. SUBCY sX, kk      0 0 ooo XXXXX KKKKKKKK       opcode
//   LOAD .. SUBCY sX, sY      0 1 ooo XXXXX YYYYY 000      opcode + 10000
//   INPUT/OUTPUT sX, pp       1 0 00 d XXXXX KKKKKKKK      opcode (d: 0 INPUT, 1 OUTPUT)
//   INPUT/OUTPUT sX, (sY)     1 1 00 d XXXXX YYYYY 000     opcode + 10000
//   JUMP/CALL aaa             1101 j 0 00 AAAAAAAAAA       opcode (j: 0 JUMP, 1 CALL)
//   JUMP/CALL f, aaa          1101 j 1 CC AAAAAAAAAA       opcode + 01000
//   RETURN                    10010 0 00 0000000000        opcode
//   RETURN f                  10010 1 CC 0000000000        opcode + 01000
//   shift or rotate sX        10100 XXXXX 0000 dmmf        opcode (the last four bits
//                                                          name the shift: direction,
//                                                          mode, fill)
//   RETURNI DISABLE/ENABLE    10110 0000000000000 e        opcode + e
//   DISABLE/ENABLE INTERRUPT  11110 0000000000000 e        opcode of each
//
// The operation bits ooo: LOAD 000, AND 001, OR 010, XOR 011, ADD 100,
// ADDCY 101, SUB 110, SUBCY 111.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vorel2 {

/// What follows the mnemonic in a statement.
enum class OperandForm : std::uint8_t {
  kRegisterAndOperand,  ///< sX, then a register sY or a constant (LOAD .. SUBCY)
  kRegisterAndPort,     ///< sX, then a port address or a register port (sY)
  kAddress,             ///< an address, or a flag test and an address (JUMP, CALL)
  kOptionalFlag,        ///< nothing, or a flag test (RETURN)
  kRegister,            ///< sX alone (the shifts and rotates)
  kEnableOrDisable,     ///< ENABLE or DISABLE (RETURNI)
  kInterrupt,           ///< the word INTERRUPT (ENABLE, DISABLE)
};

struct Instruction {
  std::string_view name;
  OperandForm form;
  /// The code with every operand field zero, in its first form (constant,
  /// port address, unconditional); for RETURNI the DISABLE code.
  std::uint32_t opcode;
};

namespace code_bits {
inline constexpr std::uint32_t kWordMask = 0x3FFFF;
/// Set for the register form of LOAD .. SUBCY and the register port (sY).
inline constexpr std::uint32_t kRegisterForm = 0x10000;
/// Set for a JUMP, CALL or RETURN with a flag test.
inline constexpr std::uint32_t kConditional = 0x01000;
/// Set for RETURNI ENABLE.
inline constexpr std::uint32_t kEnable = 0x00001;
inline constexpr int kXShift = 8;
inline constexpr int kYShift = 3;
inline constexpr int kFlagShift = 10;
inline constexpr std::uint32_t kRegisterMask = 0x1F;
inline constexpr std::uint32_t kConstantMask = 0xFF;
inline constexpr std::uint32_t kAddressMask = 0x3FF;
inline constexpr std::uint32_t kFlagMask = 0x3;
}  // namespace code_bits

/// The fixed operand words: RETURNI takes ENABLE or DISABLE, the instructions
/// ENABLE and DISABLE take INTERRUPT.
inline constexpr std::string_view kEnableWord = "ENABLE";
inline constexpr std::string_view kDisableWord = "DISABLE";
inline constexpr std::string_view kInterruptWord = "INTERRUPT";

/// The flag tests in the order of their code C.
inline constexpr std::array<std::string_view, 4> kFlagTests = {"Z", "NZ", "C", "NC"};

/// The 26 instructions, in the order the language lists them.
inline constexpr std::array<Instruction, 26> kInstructions = {{
    {"LOAD", OperandForm::kRegisterAndOperand, 0x00000},
    {"AND", OperandForm::kRegisterAndOperand, 0x02000},
    {"OR", OperandForm::kRegisterAndOperand, 0x04000},
    {"XOR", OperandForm::kRegisterAndOperand, 0x06000},
    {"ADD", OperandForm::kRegisterAndOperand, 0x08000},
    {"ADDCY", OperandForm::kRegisterAndOperand, 0x0A000},
    {"SUB", OperandForm::kRegisterAndOperand, 0x0C000},
    {"SUBCY", OperandForm::kRegisterAndOperand, 0x0E000},
    {"INPUT", OperandForm::kRegisterAndPort, 0x20000},
    {"OUTPUT", OperandForm::kRegisterAndPort, 0x22000},
    {"JUMP", OperandForm::kAddress, 0x34000},
    {"CALL", OperandForm::kAddress, 0x36000},
    {"RETURN", OperandForm::kOptionalFlag, 0x24000},
    {"SR0", OperandForm::kRegister, 0x2800E},
    {"SR1", OperandForm::kRegister, 0x2800F},
    {"SRX", OperandForm::kRegister, 0x2800A},
    {"SRA", OperandForm::kRegister, 0x28008},
    {"RR", OperandForm::kRegister, 0x2800C},
    {"SL0", OperandForm::kRegister, 0x28006},
    {"SL1", OperandForm::kRegister, 0x28007},
    {"SLX", OperandForm::kRegister, 0x28004},
    {"SLA", OperandForm::kRegister, 0x28000},
    {"RL", OperandForm::kRegister, 0x28002},
    {"RETURNI", OperandForm::kEnableOrDisable, 0x2C000},
    {"ENABLE", OperandForm::kInterrupt, 0x3C001},
    {"DISABLE", OperandForm::kInterrupt, 0x3C000},
}};

/// The places in kInstructions of the instructions that the other code tells
/// apart: the eight of the form kRegisterAndOperand first, the ten shifts
/// and rotates in a row.
namespace instruction_index {
inline constexpr std::size_t kInput = 8;
inline constexpr std::size_t kOutput = 9;
inline constexpr std::size_t kJump = 10;
inline constexpr std::size_t kCall = 11;
inline constexpr std::size_t kReturn = 12;
inline constexpr std::size_t kFirstShift = 13;
inline constexpr std::size_t kLastShift = 22;
inline constexpr std::size_t kReturni = 23;
inline constexpr std::size_t kEnable = 24;
inline constexpr std::size_t kDisable = 25;
static_assert(kInstructions[kInput].name == "INPUT" && kInstructions[kOutput].name == "OUTPUT");
static_assert(kInstructions[kJump].name == "JUMP" && kInstructions[kCall].name == "CALL");
static_assert(kInstructions[kReturn].name == "RETURN" && kInstructions[kReturni].name == "RETURNI");
static_assert(kInstructions[kFirstShift].name == "SR0" && kInstructions[kLastShift].name == "RL");
static_assert(kInstructions[kEnable].name == "ENABLE" && kInstructions[kDisable].name == "DISABLE");
}  // namespace instruction_index

/// The place of `instruction` in kInstructions.
constexpr std::size_t index_of(const Instruction& instruction) {
  return static_cast<std::size_t>(&instruction - kInstructions.data());
}

/// Where an instruction sends the program counter.
enum class ControlFlow : std::uint8_t {
  kNext,                 ///< on to the next address
  kJump,                 ///< to its address (when its flag test holds)
  kCall,                 ///< to its address, the next one pushed
  kReturn,               ///< to the address popped (when its flag test holds)
  kReturnFromInterrupt,  ///< to the address popped, IE set or cleared
};

constexpr ControlFlow control_flow(const Instruction& instruction) {
  switch (index_of(instruction)) {
    case instruction_index::kJump: return ControlFlow::kJump;
    case instruction_index::kCall: return ControlFlow::kCall;
    case instruction_index::kReturn: return ControlFlow::kReturn;
    case instruction_index::kReturni: return ControlFlow::kReturnFromInterrupt;
    default: return ControlFlow::kNext;
  }
}

/// The instruction of an upper-case mnemonic, or null.
const Instruction* find_instruction(std::string_view mnemonic);

/// The code C of a flag test, or -1 for any other word.
int flag_test_code(std::string_view word);

/// Z, NZ, C, NC.
bool is_flag_test(std::string_view word);

}  // namespace vorel2
