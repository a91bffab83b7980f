// The instruction encoder: one resolved statement to its 18-bit code.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/statement_record.h"

namespace vorel2 {

struct Instruction;

/// The code as 18 characters "0" and "1", most significant first, built
/// from the instruction and the operand values of pass 4; the empty text for
/// directives and statements without an instruction.
std::string encode_statement(const StatementRecord& statement);
std::string encode_statement(const StatementView& statement);
/// The same code as five upper-case hex digits, as the log and the memory
/// files show it; the empty text where encode_statement gives one.
std::string encode_statement_hex(const StatementView& statement);
/// The code as a number of 18 bits; none where encode_statement gives the
/// empty text.
std::optional<std::uint32_t> encode_statement_word(const StatementView& statement);
/// The code of a statement of `instruction`, found already by its mnemonic.
std::uint32_t encode_instruction_word(const Instruction& instruction,
                                      const StatementView& statement);

/// Five upper-case hex digits of an 18-bit code, in a buffer of the caller's:
/// what encode_statement_hex makes, without a string of its own.
class CodeDigits {
 public:
  explicit CodeDigits(std::uint32_t code);
  std::string_view text() const { return {digits_.data(), digits_.size()}; }

 private:
  std::array<char, 5> digits_;
};

}  // namespace vorel2
