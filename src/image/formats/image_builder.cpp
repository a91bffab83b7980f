/*
 * Gathers the words a reader finds into one program memory and tests each before it is kept.
 * append() goes through store(), which checks the address, then the value, then for a duplicate; a
 * refusal leaves by the throwing fail_input(), so nothing of a refused word is recorded. The count
 * that store() keeps is what complete_memory() holds against 1024.
 */
#include "image/formats/image_builder.h"

#include "base/text.h"
#include "image/formats/image_error.h"

namespace vorel2 {
namespace {

// `value` in the digits of `radix` (2, 8, 10 or 16), upper case.
std::string digits_text(std::uint64_t value, int radix) {
  std::string text;
  do {
    // Digits come out lowest first, so each goes in front; the do-while gives "0" for zero.
    text.insert(text.begin(), kHexDigits[value % static_cast<unsigned>(radix)]);
    value /= static_cast<unsigned>(radix);
  } while (value > 0);
  return text;
}

}  // namespace

void ImageBuilder::check_address(long line, std::uint64_t address) const {
  if (address > kLastAddress) {
    std::string where = address > 0xFFFFFF ? "beyond FFFFFF" : hex_text(static_cast<long>(address));
    fail_input(path_, line, "address " + where + " is beyond 3FF (the memory holds 1024 words)");
  }
}

void ImageBuilder::store(long line, std::uint64_t address, std::uint64_t value) {
  // Word 1025 of an ordered list arrives with address, next_ and the count all at 1024. Tested
  // before check_address(), which would blame an address the file never wrote.
  if (address > kLastAddress && address == next_ && given_count_ == ProgramMemory::kWords) {
    fail_input(path_, line, "more than 1024 words");
  }
  check_address(line, address);
  if (value > kLargestWord) {
    std::string text = value > 0xFFFFFFFF ? "beyond " + digits_text(0xFFFFFFFF, value_radix_)
                                          : digits_text(value, value_radix_);
    fail_input(path_, line,
               "value " + text + " is above " + digits_text(kLargestWord, value_radix_) +
                   " (words have 18 bits)");
  }
  if (given_[address]) {
    std::string first = given_line_[address] > 0
                            ? " (first given on line " + std::to_string(given_line_[address]) + ")"
                            : "";
    fail_input(path_, line,
               "a second value for address " + hex3_text(static_cast<long>(address)) + first);
  }
  given_[address] = true;
  given_line_[address] = line;
  ++given_count_;
  memory_.store_word(address, static_cast<std::uint32_t>(value));
  // Follows store() too: after a store at 010, append() goes to 011.
  next_ = address + 1;
}

const ProgramMemory& ImageBuilder::complete_memory(long line) const {
  if (given_count_ < ProgramMemory::kWords) {
    fail_input(path_, line,
               "only " + std::to_string(given_count_) + " words; this format must give all 1024");
  }
  return memory_;
}

}  // namespace vorel2
