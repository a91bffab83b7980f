#include "driver/text_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vorel2 {

// ---- TextWriter -------------------------------------------------------------

TextWriter::TextWriter(os::FileHandle file, bool owns_file, std::string* capture,
                       std::string_view line_end)
    : file_(file),
      owns_file_(owns_file),
      capture_(capture),
      line_end_(line_end),
      buffer_(new char[kBufferSize]) {}

TextWriter TextWriter::console() {
  return TextWriter(os::standard_output(), false, nullptr, "\n");
}

TextWriter TextWriter::capture(std::string* into) {
  return TextWriter(os::FileHandle{}, false, into, "\n");
}

TextWriter TextWriter::open_for_writing(const std::string& name) {
  return TextWriter(os::open_for_writing(name), true, nullptr, "\r\n");
}

TextWriter::TextWriter(TextWriter&& other) noexcept
    : file_(other.file_),
      owns_file_(other.owns_file_),
      capture_(other.capture_),
      line_end_(other.line_end_),
      buffer_(std::move(other.buffer_)),
      used_(other.used_) {
  other.file_ = os::FileHandle{};
  other.owns_file_ = false;
  other.capture_ = nullptr;
  other.used_ = 0;
}

TextWriter::~TextWriter() {
  try {
    flush();
  } catch (const FatalError&) {
  }
  if (owns_file_ && file_.is_open()) os::close_quietly(file_);
}

void TextWriter::write_number(long value) {
  char digits[24];
  int n = 0;
  unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value)
                                      : static_cast<unsigned long>(value);
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  char item[26];
  int k = 0;
  item[k++] = value < 0 ? '-' : ' ';
  while (n > 0) item[k++] = digits[--n];
  item[k++] = ' ';
  write_text(std::string_view(item, static_cast<std::size_t>(k)));
}

void TextWriter::write_number_line(long value) {
  write_number(value);
  write_text(line_end_);
}

void TextWriter::spill(std::string_view text) {
  flush();
  if (text.size() >= kBufferSize) {
    write_out(text);
    return;
  }
  std::memcpy(buffer_.get(), text.data(), text.size());
  used_ = text.size();
}

void TextWriter::flush() {
  if (used_ == 0) return;
  // Emptied first: after a failed write the destructor must not try again.
  std::size_t pending = used_;
  used_ = 0;
  write_out(std::string_view(buffer_.get(), pending));
}

void TextWriter::write_out(std::string_view bytes) {
  if (capture_ != nullptr) {
    capture_->append(bytes);
    return;
  }
  if (file_.is_open()) os::write(file_, bytes);
}

void TextWriter::close() {
  flush();
  // Forgotten first: after a failed close the destructor must not try again.
  os::FileHandle file = file_;
  file_ = os::FileHandle{};
  if (owns_file_ && file.is_open()) os::close(file);
}

bool TextWriter::is_terminal() const {
  return capture_ == nullptr && file_.is_open() && os::is_terminal(file_);
}

void TextWriter::clear_terminal() {
  if (!is_terminal()) return;
  flush();
  os::clear_terminal(file_);
}

// ---- InputFile --------------------------------------------------------------

namespace {
// Lines are searched with memchr: a byte loop would cost more than the
// reading itself.
const char* find_byte(const char* begin, const char* limit, char c) {
  const void* found = memchr(begin, c, static_cast<std::size_t>(limit - begin));
  return found != nullptr ? static_cast<const char*>(found) : limit;
}

// The first byte in [begin, limit) that is a or b, or limit.
const char* find_first_of(const char* begin, const char* limit, char a, char b) {
  return find_byte(begin, find_byte(begin, limit, a), b);
}

// Eight bytes at a time: a word has a zero byte where (w - 0x01..) & ~w has
// the top bit of that byte set.
bool holds_nul_or_ctrl_z(const char* begin, const char* end) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kTops = 0x8080808080808080ULL;
  constexpr std::uint64_t kCtrlZs = 26 * kOnes;
  auto has_zero_byte = [](std::uint64_t w) { return ((w - kOnes) & ~w & kTops) != 0; };
  auto word_holds = [&](const char* at) {
    std::uint64_t w;
    std::memcpy(&w, at, 8);
    return has_zero_byte(w) || has_zero_byte(w ^ kCtrlZs);
  };
  if (end - begin < 8) {
    for (; begin != end; ++begin) {
      if (*begin == '\0' || *begin == kCtrlZ) return true;
    }
    return false;
  }
  for (; end - begin > 8; begin += 8) {
    if (word_holds(begin)) return true;
  }
  return word_holds(end - 8);  // the last eight, overlapping the words before
}
}  // namespace

InputFile::InputFile(os::FileHandle file) : file_(file) {}

InputFile InputFile::open_for_reading(const std::string& name) {
  return InputFile(os::open_for_reading(name));
}

InputFile::InputFile(InputFile&& other) noexcept
    : file_(other.file_),
      buffer_(std::move(other.buffer_)),
      pos_(other.pos_),
      end_(other.end_) {
  other.file_ = os::FileHandle{};
}

InputFile::~InputFile() {
  if (file_.is_open()) os::close_quietly(file_);
}

bool InputFile::fill() {
  if (!file_.is_open()) return false;
  if (buffer_.size() < kBufferSize) buffer_.resize(kBufferSize);
  std::size_t n = os::read(file_, buffer_.data(), kBufferSize);
  pos_ = 0;
  end_ = n;
  return n > 0;
}

std::string InputFile::read_line() {
  std::string line;
  read_line(line);
  return line;
}

void InputFile::read_line(std::string& line) { read_line(line, 0); }

void InputFile::read_line_piecewise(std::string& line) {
  line.clear();
  while (!at_end()) {
    // Take the buffered bytes up to the next CR or Ctrl-Z in one piece.
    const char* begin = buffer_.data() + pos_;
    const char* stop = find_first_of(begin, buffer_.data() + end_, '\r', kCtrlZ);
    std::size_t first = line.size();
    line.append(begin, stop);
    if (line.find('\0', first) != std::string::npos) {
      std::erase(line, '\0');
    }
    pos_ += static_cast<std::size_t>(stop - begin);
    if (pos_ == end_) continue;  // refill and go on with the same line
    if (buffer_[pos_] == kCtrlZ) break;
    ++pos_;  // the CR
    if (!at_end() && buffer_[pos_] == '\n') ++pos_;
    break;
  }
}

void InputFile::read_line(std::string& line, std::size_t skip) {
  if (at_end()) throw FatalError{FatalCode::kInputPastEndOfFile};
  // The common case, taken in one piece: the whole line is in the buffer and
  // holds no NUL or Ctrl-Z.
  const char* begin = buffer_.data() + pos_;
  const char* cr = find_byte(begin, buffer_.data() + end_, '\r');
  if (cr != buffer_.data() + end_ && !holds_nul_or_ctrl_z(begin, cr)) {
    std::size_t size = static_cast<std::size_t>(cr - begin);
    std::size_t from = std::min(skip, size);
    line.clear();  // clear and append: cheaper than assign, which allows for aliasing
    line.append(begin + from, size - from);
    pos_ += size + 1;
    if (!at_end() && buffer_[pos_] == '\n') ++pos_;
    return;
  }
  read_line_piecewise(line);
  line.erase(0, std::min(skip, line.size()));
}

void InputFile::read_through_line_end(std::string& line, char& line_end) {
  if (at_end()) throw FatalError{FatalCode::kInputPastEndOfFile};
  line.clear();
  line_end = 0;
  while (!at_end()) {
    const char* begin = buffer_.data() + pos_;
    const char* limit = buffer_.data() + end_;
    const char* stop = find_first_of(begin, limit, '\r', '\n');
    stop = find_byte(begin, stop, kCtrlZ);
    line.append(begin, stop);
    pos_ += static_cast<std::size_t>(stop - begin);
    if (pos_ == end_) continue;  // refill and go on with the same line
    if (buffer_[pos_] == kCtrlZ) return;
    line_end = buffer_[pos_++];
    return;
  }
}

void InputFile::close() {
  // Nothing was written, so a failure to close loses nothing.
  if (file_.is_open()) os::close_quietly(file_);
  file_ = os::FileHandle{};
  pos_ = end_ = 0;
}

}  // namespace vorel2
