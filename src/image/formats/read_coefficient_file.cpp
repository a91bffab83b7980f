// A coefficient file: "keyword=value;" statements, lines beginning with ";"
// as comments, and the words of memory_initialization_vector in the radix
// that memory_initialization_radix gives before it.
#include "base/text.h"
#include "image/formats/format_readers.h"
#include "image/formats/image_builder.h"
#include "image/formats/image_error.h"
#include "image/formats/text_lines.h"
#include "tools/text_scan.h"

namespace vorel2 {
namespace {

// Reads statements by state. "memory_initialization_radix=16;" goes from kKey to kEquals at the
// keyword, kValue at '=', kAfterValue at 16 and back to kKey at ';'. A vector stays in kVector
// instead, appending each word until its ';'.
class CoefficientParser {
 public:
  CoefficientParser(TextLines& lines, ImageBuilder& image) : lines_(lines), image_(image) {}

  void line(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t");
    // Only a ';' that comes first on its line starts a comment; a later one ends a statement. The
    // ';' that closes a vector must therefore follow something on its line.
    if (first == std::string_view::npos || text[first] == ';') return;  // a comment line
    for (std::size_t i = first; i < text.size();) {
      char c = text[i];
      if (is_blank(c)) {
        ++i;
      } else if (is_word_char(c)) {
        std::size_t start = i;
        while (i < text.size() && is_word_char(text[i])) ++i;
        word(text.substr(start, i - start));
      } else if (c == '=' || c == ',' || c == ';') {
        mark(c);
        ++i;
      } else {
        lines_.fail("unexpected character '" + shown(text.substr(i, 1)) + "'");
      }
    }
  }

  const ProgramMemory& finish() {
    if (state_ == kVector) lines_.fail("memory_initialization_vector does not end with ';'");
    if (!vector_seen_) lines_.fail("no memory_initialization_vector");
    // The count is checked last, once the vector is known to be there and closed.
    return image_.complete_memory(lines_.number());
  }

 private:
  enum State { kKey, kEquals, kValue, kAfterValue, kVector, kSkip };

  void word(std::string_view text) {
    switch (state_) {
      case kKey:
        // Lower case here lets begin_value() match a keyword written in any case.
        key_ = lower_case(text);
        state_ = kEquals;
        return;
      case kValue:
        radix(text);
        state_ = kAfterValue;
        return;
      case kVector: {
        // The same text differs by radix: "10" is 2, 10 or 16 in radix 2, 10 or 16.
        std::optional<std::uint64_t> value = parse_digits(text, radix_);
        if (!value) lines_.fail(quoted(text) + " is no word of radix " + std::to_string(radix_));
        image_.append(lines_.number(), *value);
        return;
      }
      case kSkip: return;
      default: lines_.fail("unexpected '" + shown(text) + "'");
    }
  }

  void mark(char c) {
    if (state_ == kSkip) {
      if (c == ';') state_ = kKey;
    } else if (state_ == kEquals && c == '=') {
      begin_value();
    } else if (state_ == kVector && (c == ',' || c == ';')) {
      // A comma changes nothing, so words parted by blanks or line ends alone are appended too.
      if (c == ';') state_ = kKey;
    } else if (state_ == kAfterValue && c == ';') {
      state_ = kKey;
    } else if (!(state_ == kKey && c == ';')) {
      lines_.fail(std::string("unexpected '") + c + "'");
    }
  }

  void begin_value() {
    if (key_ == "memory_initialization_radix") {
      state_ = kValue;
    } else if (key_ == "memory_initialization_vector") {
      // Words can't be read before their radix is known; 0 means that none was given yet.
      if (radix_ == 0)
        lines_.fail("memory_initialization_vector before memory_initialization_radix");
      if (vector_seen_) lines_.fail("a second memory_initialization_vector");
      vector_seen_ = true;
      state_ = kVector;
    } else {
      state_ = kSkip;  // another keyword of the format; its value does not matter here
    }
  }

  void radix(std::string_view text) {
    // Compared as text, so "016" is refused and stoi() sees only these three.
    if (text == "2" || text == "10" || text == "16") {
      radix_ = std::stoi(std::string(text));
      // Makes the builder report a word that is too large in the digits the file uses.
      image_.set_value_radix(radix_);
    } else {
      lines_.fail("memory_initialization_radix " + shown(text) + " (2, 10 or 16 is read)");
    }
  }

  TextLines& lines_;
  ImageBuilder& image_;
  State state_ = kKey;
  std::string key_;
  int radix_ = 0;
  bool vector_seen_ = false;
};

}  // namespace

ProgramMemory read_coefficient_file(InputBytes& file) {
  return parse_lines<CoefficientParser>(file);
}

}  // namespace vorel2
