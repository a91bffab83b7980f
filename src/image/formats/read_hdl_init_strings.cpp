// The INIT_xx and INITP_xx strings of any VHDL or Verilog text: each name,
// with its two hex digits, followed on its line by 64 hex digits. A block
// given twice must be given the same; every one of the 72 must be there.
// Comments are not read: a block left there from an older program, or
// written out as an example, is no part of the memory.
#include <array>
#include <string>

#include "base/text.h"
#include "image/formats/c_comments.h"
#include "image/formats/format_readers.h"
#include "image/formats/image_error.h"
#include "image/formats/text_lines.h"
#include "tools/text_scan.h"

namespace vorel2 {
namespace {

constexpr int kDataBlocks = 64, kParityBlocks = 8, kDigits = 64;

struct Block {
  std::string digits;  // empty until found
  long line = 0;
};

bool is_hex(char c) { return digit_value(c, 16) >= 0; }

// The first run of exactly 64 hex digits in `text` from `from`, or empty.
std::string init_digits(std::string_view text, std::size_t from) {
  for (std::size_t i = from; i < text.size();) {
    if (!is_hex(text[i])) {
      ++i;
      continue;
    }
    std::size_t start = i;
    while (i < text.size() && is_hex(text[i])) ++i;
    if (i - start == kDigits) return upper_case(text.substr(start, kDigits));
  }
  return "";
}

class InitStrings {
 public:
  explicit InitStrings(TextLines& lines) : lines_(lines) {}

  void line(std::string_view text) {
    for (std::size_t at = text.find("INIT"); at != std::string_view::npos;
         at = text.find("INIT", at + 1)) {
      if (at > 0 && is_word_char(text[at - 1])) continue;
      bool parity = text.substr(at + 4, 2) == "P_";
      std::size_t index_at = at + (parity ? 6 : 5);
      if (!parity && text.substr(at + 4, 1) != "_") continue;
      if (index_at + 2 > text.size() || !is_upper_hex(text[index_at]) ||
          !is_upper_hex(text[index_at + 1]))
        continue;
      if (index_at + 2 < text.size() && is_word_char(text[index_at + 2])) continue;
      int index = digit_value(text[index_at], 16) * 16 + digit_value(text[index_at + 1], 16);
      if (index >= (parity ? kParityBlocks : kDataBlocks)) continue;
      std::string digits = init_digits(text, index_at + 2);
      if (!digits.empty()) found(parity, index, std::move(digits));
    }
  }

  ProgramMemory memory() const {
    for (int k = 0; k < kDataBlocks; ++k) need(data_[k], "INIT_", k);
    for (int k = 0; k < kParityBlocks; ++k) need(parity_[k], "INITP_", k);
    ProgramMemory memory;
    for (std::size_t a = 0; a < ProgramMemory::kWords; ++a) {
      // The last four digits of a data block are the word at its first
      // address; a parity digit holds the top bits of two words.
      const std::string& data = data_[a / 16].digits;
      const std::string& parity = parity_[a / 128].digits;
      std::size_t i = a % 16, j = a % 128;
      std::uint32_t low = static_cast<std::uint32_t>(
          std::stoul(data.substr(kDigits - 4 * (i + 1), 4), nullptr, 16));
      int digit = digit_value(parity[kDigits - 1 - j / 2], 16);
      std::uint32_t high = static_cast<std::uint32_t>(j % 2 == 0 ? digit & 3 : digit >> 2);
      memory.store_word(a, high << 16 | low);
    }
    return memory;
  }

 private:
  static bool is_upper_hex(char c) { return is_hex_digit(c); }

  void found(bool parity, int index, std::string digits) {
    Block& block = parity ? parity_[index] : data_[index];
    if (!block.digits.empty() && block.digits != digits) {
      lines_.fail(std::string(parity ? "INITP_" : "INIT_") + hex2_text(index) +
                  " given again with other digits (first on line " + std::to_string(block.line) +
                  ")");
    }
    if (block.digits.empty()) block = {std::move(digits), lines_.number()};
  }

  void need(const Block& block, const char* name, int index) const {
    if (block.digits.empty()) {
      fail_input(lines_.path(), 0,
                 std::string("no ") + name + hex2_text(index) + " string of 64 hex digits");
    }
  }

  TextLines& lines_;
  std::array<Block, kDataBlocks> data_;
  std::array<Block, kParityBlocks> parity_;
};

}  // namespace

ProgramMemory read_hdl_init_strings(InputBytes& file, bool verilog) {
  TextLines lines(file);
  InitStrings strings(lines);
  CComments comments;
  std::string line;
  while (lines.next(line)) {
    if (verilog) {
      strings.line(comments.strip(line));
    } else {
      strings.line(std::string_view(line).substr(0, line.find("--")));
    }
  }
  return strings.memory();
}

}  // namespace vorel2
