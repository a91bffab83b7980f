#include "source/instruction_set.h"

#include <initializer_list>

namespace vorel2 {
namespace {

bool is_one_of(std::string_view word, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words) {
    if (word == w) return true;
  }
  return false;
}

}  // namespace

bool is_arithmetic_or_logic(std::string_view mnemonic) {
  return is_one_of(mnemonic, {"LOAD", "AND", "OR", "XOR", "ADD", "ADDCY", "SUB", "SUBCY"});
}

bool is_shift_or_rotate(std::string_view mnemonic) {
  return is_one_of(mnemonic,
                   {"SR0", "SR1", "SRX", "SRA", "RR", "SL0", "SL1", "SLX", "SLA", "RL"});
}

bool is_flag_test(std::string_view word) { return is_one_of(word, {"Z", "NZ", "C", "NC"}); }

}  // namespace vorel2
