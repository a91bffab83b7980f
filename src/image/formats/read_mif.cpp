// An Intel memory initialisation file: WIDTH, DEPTH and the two radixes,
// then CONTENT BEGIN, entries "address : words;" or "[a..b] : words;", and
// END. "--" comments run to the end of a line, "% ... %" across lines.
#include <vector>

#include "base/text.h"
#include "image/formats/format_readers.h"
#include "image/formats/image_builder.h"
#include "image/formats/image_error.h"
#include "image/formats/text_lines.h"
#include "tools/text_scan.h"

namespace vorel2 {
namespace {

// Reads a memory initialisation file in two layers. MifTokens cuts the lines into tokens and drops
// comments; MifParser pulls those tokens one by one, takes the header settings first and then
// stores each entry through the image builder. The order matters, because the radixes and the sign
// rule set in the header decide how later addresses and words are read. Each token keeps its own
// line number, so a fault can be reported where it stands even after further tokens have been
// read.
struct Token {
  std::string text;  // a word, or one of = ; : [ ] .. -
  long line = 0;
};

// The tokens of the file, one at a time, comments removed.
class MifTokens {
 public:
  explicit MifTokens(TextLines& lines) : lines_(lines) {}

  /// The next token; false at the end of the file.
  bool next(Token& token) {
    // Loops because a line may be empty or hold nothing but comments. pos_ goes back to 0 with
    // each new line, while in_block_ stays as it is, which lets a % comment run on.
    while (true) {
      skip_blanks_and_comments();
      if (pos_ < line_.size()) break;
      if (!lines_.next(line_)) {
        if (in_block_) lines_.fail("a % comment is not closed");
        return false;
      }
      pos_ = 0;
    }
    token.line = lines_.number();
    std::size_t start = pos_;
    char c = line_[pos_];
    if (is_word_char(c)) {
      while (pos_ < line_.size() && is_word_char(line_[pos_])) ++pos_;
    } else if (c == '.' && line_.compare(pos_, 2, "..") == 0) {
      // Only the pair ".." is a token; a single '.' falls through to the failure below.
      pos_ += 2;
    } else if (c == '=' || c == ';' || c == ':' || c == '[' || c == ']' || c == '-') {
      ++pos_;
    } else {
      lines_.fail("unexpected character '" + shown(line_.substr(pos_, 1)) + "'");
    }
    token.text = line_.substr(start, pos_ - start);
    return true;
  }

  // Names the line of the token, which can lie before the line the reader has reached. fail_at_end
  // uses the reader's current line instead.
  [[noreturn]] void fail(const Token& at, const std::string& what) const {
    fail_input(lines_.path(), at.line, what);
  }
  [[noreturn]] void fail_at_end(const std::string& what) const { lines_.fail(what); }

 private:
  void skip_blanks_and_comments() {
    while (pos_ < line_.size()) {
      // Tested first, so that "--" inside a % comment is plain text. The same character opens and
      // closes a block, and only in_block_ tells the two apart.
      if (in_block_) {
        std::size_t close = line_.find('%', pos_);
        if (close == std::string::npos) {
          pos_ = line_.size();
          return;
        }
        pos_ = close + 1;
        in_block_ = false;
      } else if (is_blank(line_[pos_])) {
        ++pos_;
      } else if (line_.compare(pos_, 2, "--") == 0) {
        pos_ = line_.size();
      } else if (line_[pos_] == '%') {
        ++pos_;
        in_block_ = true;
      } else {
        return;
      }
    }
  }

  TextLines& lines_;
  std::string line_;
  std::size_t pos_ = 0;
  bool in_block_ = false;
};

class MifParser {
 public:
  MifParser(TextLines& lines, ImageBuilder& image) : tokens_(lines), image_(image) {}

  const ProgramMemory& parse() {
    header();
    Token token;
    while (true) {
      token = take("END or an address");
      if (upper_case(token.text) == "END") break;
      entry(token);
    }
    expect(";", "';' after END");
    if (tokens_.next(token)) tokens_.fail(token, "text after END;");
    return image_.memory();
  }

 private:
  // The end of the file is a failure here, so callers get a real token or do not go on.
  Token take(const std::string& wanted) {
    Token token;
    if (!tokens_.next(token))
      tokens_.fail_at_end("the file ends where " + wanted + " should follow");
    return token;
  }
  // The token is put in upper case before the comparison, so `text` must be given in upper case.
  void expect(const std::string& text, const std::string& wanted) {
    Token token = take(wanted);
    if (upper_case(token.text) != text)
      tokens_.fail(token, quoted(token.text) + " where " + wanted + " should follow");
  }

  void header() {
    // Settings may come in any order, and a later radix replaces an earlier one.
    while (true) {
      Token key = take("WIDTH, DEPTH, a radix or CONTENT");
      std::string name = upper_case(key.text);
      if (name == "CONTENT") break;
      expect("=", "'='");
      Token value = take("a value");
      expect(";", "';'");
      setting(key, name, value);
    }
    expect("BEGIN", "BEGIN after CONTENT");
    // setting() has already refused any other value, so these two tests catch a setting that was
    // left out and is still 0.
    if (width_ != 18) tokens_.fail_at_end("WIDTH=18; is required before CONTENT");
    if (depth_ != 1024) tokens_.fail_at_end("DEPTH=1024; is required before CONTENT");
  }

  void setting(const Token& key, const std::string& name, const Token& value) {
    std::string text = upper_case(value.text);
    if (name == "WIDTH" || name == "DEPTH") {
      std::optional<std::uint64_t> number = parse_digits(text, 10);
      if (!number) tokens_.fail(value, name + " must be a decimal number");
      if (name == "WIDTH" && *number != 18)
        tokens_.fail(value, "WIDTH=" + shown(text) + "; (words have 18 bits; WIDTH=18 is read)");
      if (name == "DEPTH" && *number != 1024)
        tokens_.fail(
            value, "DEPTH=" + shown(text) + "; (the memory holds 1024 words; DEPTH=1024 is read)");
      (name == "WIDTH" ? width_ : depth_) = static_cast<int>(*number);
    } else if (name == "ADDRESS_RADIX" || name == "DATA_RADIX") {
      // DEC and UNS share radix 10; they differ only in signed_data_, which lets DEC words carry a
      // minus sign. 0 marks a name that is not known.
      int radix = text == "BIN"                    ? 2
                  : text == "OCT"                  ? 8
                  : text == "DEC" || text == "UNS" ? 10
                  : text == "HEX"                  ? 16
                                                   : 0;
      if (radix == 0)
        tokens_.fail(value, "radix " + shown(value.text) + " (BIN, OCT, DEC, UNS or HEX is read)");
      (name == "ADDRESS_RADIX" ? address_radix_ : data_radix_) = radix;
      if (name == "DATA_RADIX") image_.set_value_radix(radix);
      if (name == "DATA_RADIX") signed_data_ = text == "DEC";
    } else {
      tokens_.fail(key, "unknown setting '" + shown(key.text) + "'");
    }
  }

  std::uint64_t address(const Token& token) {
    std::optional<std::uint64_t> value = parse_digits(token.text, address_radix_);
    if (!value)
      tokens_.fail(
          token, quoted(token.text) + " is no address of radix " + std::to_string(address_radix_));
    image_.check_address(token.line, *value);
    return *value;
  }

  // One entry after its first token: the address or "[".
  void entry(const Token& first) {
    // `first` has already been taken by parse(), which had to look at it to tell an entry from
    // END.
    std::uint64_t from = 0, to = 0;
    if (first.text == "[") {
      from = address(take("an address"));
      expect("..", "'..'");
      Token last = take("an address");
      to = address(last);
      expect("]", "']'");
      // Equal ends are allowed: [5..5] covers one address.
      if (to < from) tokens_.fail(last, "the range ends before it starts");
    } else {
      from = to = address(first);
    }
    expect(":", "':'");
    std::vector<std::uint64_t> words;
    // word() takes a second token itself after a "-", so each turn of the loop begins at a new
    // word or at the ';'.
    for (Token token = take("a word"); token.text != ";"; token = take("a word or ';'")) {
      // No entry holds more words than the memory: the list stays small
      // whatever the file.
      if (words.size() == ProgramMemory::kWords)
        tokens_.fail(token, "an entry of more than 1024 words");
      words.push_back(word(token));
    }
    if (words.empty()) tokens_.fail(first, "an entry without words");
    store(first.line, from, to, first.text == "[", words);
  }

  // A range repeats its words over every address; a single address takes
  // its words one after another.
  void store(long line, std::uint64_t from, std::uint64_t to, bool range,
             const std::vector<std::uint64_t>& words) {
    // With [0..4] and the words 1 2, the index (a - from) % 2 runs 0 1 0 1 0 and stores 1 2 1 2 1.
    // Without a range, address 8 and the words 1 2 fill 8 and 9.
    if (range) {
      for (std::uint64_t a = from; a <= to; ++a)
        image_.store(line, a, words[(a - from) % words.size()]);
    } else {
      for (std::size_t i = 0; i < words.size(); ++i) image_.store(line, from + i, words[i]);
    }
  }

  // The token is taken by value because a "-" is replaced by the number that follows it. Messages
  // after that point name the number.
  std::uint64_t word(Token token) {
    bool negative = token.text == "-";
    if (negative) {
      if (!signed_data_) tokens_.fail(token, "a negative word needs DATA_RADIX=DEC");
      token = take("a word");
    }
    std::optional<std::uint64_t> value = parse_digits(token.text, data_radix_);
    if (!value)
      tokens_.fail(token,
                   quoted(token.text) + " is no word of radix " + std::to_string(data_radix_));
    // Zero leaves here even with a minus sign, since 0x40000 - 0 would need 19 bits.
    if (!negative || *value == 0) return *value;
    // Two's complement in 18 bits, as DEC data is read.
    if (*value > 0x20000)
      tokens_.fail(token, "-" + shown(token.text) + " is below -131072 (words have 18 bits)");
    // -1 becomes 0x3FFFF, and the lowest value, -131072, becomes 0x20000.
    return 0x40000 - *value;
  }

  MifTokens tokens_;
  ImageBuilder& image_;
  // 0 means not set yet; header() asks for both settings before it lets entries begin.
  int width_ = 0;
  int depth_ = 0;
  // Both radixes are hexadecimal when the header does not name them.
  int address_radix_ = 16;
  int data_radix_ = 16;
  bool signed_data_ = false;
};

}  // namespace

ProgramMemory read_mif(InputBytes& file) {
  TextLines lines(file);
  ImageBuilder image(file.path());
  MifParser parser(lines, image);
  // parse() returns a reference into `image`, and the return by value copies the memory before
  // `image` goes out of scope.
  return parser.parse();
}

}  // namespace vorel2
