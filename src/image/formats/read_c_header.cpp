// A C array of the 1024 words: "NAME[1024] = { ... }" or "NAME[X_WORDS]",
// integer literals with u and l suffixes, comments and preprocessor lines.
#include <map>
#include <string>

#include "base/text.h"
#include "image/formats/c_comments.h"
#include "image/formats/format_readers.h"
#include "image/formats/image_builder.h"
#include "image/formats/image_error.h"
#include "image/formats/text_lines.h"
#include "tools/text_scan.h"

namespace vorel2 {
namespace {

// The value of a C integer literal: decimal, 0 octal or 0x hexadecimal,
// with any of the suffixes u, l, ll in either case.
std::optional<std::uint64_t> c_literal(std::string_view text) {
  // Strips the suffix from the end first: "1023ull" leaves "1023". More than three suffix letters
  // make it no literal.
  std::size_t end = text.size();
  while (end > 0 && (text[end - 1] == 'u' || text[end - 1] == 'U' || text[end - 1] == 'l' ||
                     text[end - 1] == 'L'))
    --end;
  if (text.size() - end > 3) return std::nullopt;
  std::string_view digits = text.substr(0, end);
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
    return parse_digits(digits.substr(2), 16);
  // A leading 0 with more digits means octal, so "010" is 8; a lone "0" falls through to decimal.
  if (digits.size() > 1 && digits[0] == '0') return parse_digits(digits.substr(1), 8);
  return parse_digits(digits, 10);
}

// Walks through the header one line at a time: line() splits the text into words and single marks,
// and word() and mark() move state_ on. Values go to the ImageBuilder in the order they are read,
// and finish() must come after the last line, since only then can an unclosed array or a short
// count be told.
class CArrayParser {
 public:
  CArrayParser(TextLines& lines, ImageBuilder& image) : lines_(lines), image_(image) {}

  void line(const std::string& raw) {
    // Comments go first, so that a bracket or number inside one can't move the state. comments_
    // remembers an open block from line to line.
    std::string text = comments_.strip(raw);
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return;
    // A directive whose line ends in a backslash runs on into the next line, which is skipped
    // here; otherwise the numbers of a long macro could be taken for array values.
    if (text[first] == '#' || continued_) {
      continued_ = !text.empty() && text.back() == '\\';
      if (text[first] == '#') directive(text.substr(first + 1));
      return;
    }
    for (std::size_t i = first; i < text.size();) {
      if (is_blank(text[i])) {
        ++i;
      } else if (is_word_char(text[i])) {
        std::size_t start = i;
        while (i < text.size() && is_word_char(text[i])) ++i;
        word(text.substr(start, i - start));
      } else {
        mark(text[i++]);
      }
    }
  }

  const ProgramMemory& finish() {
    // Comes first because an open comment hides all that follows it; the tests below would then
    // report a missing array or brace instead.
    if (comments_.in_block()) lines_.fail("a /* comment is not closed");
    if (state_ == kBefore) lines_.fail("no array of the 1024 words");
    if (state_ != kDone) lines_.fail("the array's initialiser is not closed by '}'");
    return image_.complete_memory(lines_.number());
  }

 private:
  // What is expected next. "rom[1024] = {5, 6};" runs from kBefore to kSize at '[', kCloseSize at
  // 1024, kEquals at ']', kOpen at '=', kValue at '{', kComma at 5, kValue at ',', kComma at 6 and
  // kDone at '}'.
  enum State { kBefore, kSize, kCloseSize, kEquals, kOpen, kValue, kComma, kDone };

  // Remembers "#define NAME_WORDS value", so that a size given by it can be
  // checked. Only such names are kept, each once with its last value, and no
  // more of them than kMostMacros: a header of millions of #define lines
  // reads in the memory of a few.
  void directive(const std::string& text) {
    std::string_view rest = text;
    std::size_t at = rest.find_first_not_of(" \t");
    if (at == std::string_view::npos || rest.substr(at, 6) != "define") return;
    rest = rest.substr(at + 6);
    std::size_t name_at = rest.find_first_not_of(" \t");
    if (name_at == std::string_view::npos) return;
    std::size_t name_end = name_at;
    while (name_end < rest.size() && is_word_char(rest[name_end])) ++name_end;
    std::string_view name = rest.substr(name_at, name_end - name_at);
    if (!is_size_macro(name)) return;
    std::size_t value_at = rest.find_first_not_of(" \t", name_end);
    std::size_t value_end = rest.find_last_not_of(" \t");
    if (value_at == std::string_view::npos) return;
    // The value runs to the last character that is not blank. One that is no C literal is kept as
    // an empty optional, which size() finds unequal to 1024.
    std::optional<std::uint64_t> value = c_literal(rest.substr(value_at, value_end - value_at + 1));
    auto known = macros_.find(name);
    if (known != macros_.end()) {
      known->second = value;
      return;
    }
    if (macros_.size() == kMostMacros) {
      lines_.fail("more than " + std::to_string(kMostMacros) + " *_WORDS macros");
    }
    macros_.emplace(std::string(name), value);
  }

  static bool is_size_macro(std::string_view name) {
    // The length test refuses the bare name "_WORDS", which has exactly six characters.
    return name.size() > 6 && name.substr(name.size() - 6) == "_WORDS";
  }

  void word(std::string_view text) {
    // The declaration before '[' and the text after the closing brace are no part of the image.
    if (state_ == kBefore || state_ == kDone) return;
    if (state_ == kSize) {
      size(text);
      state_ = kCloseSize;
    } else if (state_ == kValue) {
      std::optional<std::uint64_t> value = c_literal(text);
      if (!value) lines_.fail(quoted(text) + " is no C integer literal");
      image_.append(lines_.number(), *value);
      state_ = kComma;
    } else {
      lines_.fail("unexpected '" + shown(text) + "'");
    }
  }

  void size(std::string_view text) {
    if (is_size_macro(text)) {
      auto known = macros_.find(text);
      // A macro this file doesn't define is let through; complete_memory() still demands 1024
      // words. A plain size is compared by value, so 0x400 passes as well.
      if (known != macros_.end() && known->second != std::uint64_t{1024})
        lines_.fail(std::string(text) + " is not defined as 1024");
      return;
    }
    if (c_literal(text) != std::uint64_t{1024})
      lines_.fail("array size '" + shown(text) + "'; 1024 or a *_WORDS macro is read");
  }

  void mark(char c) {
    State next = state_;
    if (state_ == kBefore || state_ == kDone) {
      if (c == '[' && state_ == kBefore) next = kSize;
    } else if (state_ == kCloseSize && c == ']') {
      next = kEquals;
    } else if (state_ == kEquals && c == '=') {
      next = kOpen;
    } else if (state_ == kOpen && c == '{') {
      next = kValue;
    } else if ((state_ == kComma || state_ == kValue) && c == '}') {
      next = kDone;
    } else if (state_ == kComma && c == ',') {
      next = kValue;
    } else {
      lines_.fail(std::string("unexpected '") + shown(std::string(1, c)) + "'");
    }
    state_ = next;
  }

  TextLines& lines_;
  ImageBuilder& image_;
  CComments comments_;
  bool continued_ = false;
  State state_ = kBefore;
  static constexpr std::size_t kMostMacros = 4096;
  // std::less<> lets find() take a string_view without building a string.
  std::map<std::string, std::optional<std::uint64_t>, std::less<>> macros_;
};

}  // namespace

ProgramMemory read_c_header(InputBytes& file) { return parse_lines<CArrayParser>(file); }

}  // namespace vorel2
