#include "driver/platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorel2 {
namespace {

// Maps an operating-system error to the run's fatal code. `opening` tells a
// refusal at open or delete (75) from a failure of the data transfer (57).
int fatal_code_for(int err, bool opening) {
  switch (err) {
    case ENOENT: return 53;
    case ENOTDIR: return 76;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return 64;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
    case EBUSY: return 75;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return 61;
    case EIO: return 57;
    case EMFILE:
    case ENFILE: return 67;
    case ENOMEM: return 7;
    default: return opening ? 75 : 57;
  }
}

std::string parent_directory(const std::string& name) {
  auto slash = name.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return name.substr(0, slash);
}

bool is_directory(const std::string& name) {
  struct stat st;
  return ::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A missing file is "file not found" only where its directory exists;
// otherwise the path itself is wrong.
int open_failure_code(const std::string& name, int err) {
  if (err == ENOENT && !is_directory(parent_directory(name))) return 76;
  return fatal_code_for(err, true);
}

}  // namespace

// ---- TextWriter -------------------------------------------------------------

TextWriter::TextWriter(int fd, std::string* capture, std::string_view line_end)
    : fd_(fd), capture_(capture), line_end_(line_end), buffer_(new char[kBufferSize]) {}

TextWriter TextWriter::console() { return TextWriter(1, nullptr, "\n"); }

TextWriter TextWriter::error_console() { return TextWriter(2, nullptr, "\n"); }

TextWriter TextWriter::capture(std::string* into) {
  return TextWriter(-1, into, "\n");
}

TextWriter TextWriter::open_for_writing(const std::string& name) {
  int fd;
  do {
    fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw FatalError{open_failure_code(name, errno)};
  return TextWriter(fd, nullptr, "\r\n");
}

TextWriter::TextWriter(TextWriter&& other) noexcept
    : fd_(other.fd_),
      capture_(other.capture_),
      line_end_(other.line_end_),
      buffer_(std::move(other.buffer_)),
      used_(other.used_) {
  other.fd_ = -1;
  other.capture_ = nullptr;
  other.used_ = 0;
}

TextWriter::~TextWriter() {
  try {
    flush();
  } catch (const FatalError&) {
  }
  if (fd_ > 2) ::close(fd_);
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
  if (fd_ < 0) return;
  while (!bytes.empty()) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FatalError{fatal_code_for(errno, false)};
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void TextWriter::close() {
  flush();
  if (fd_ > 2) {
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) {
      throw FatalError{fatal_code_for(errno, false)};
    }
  }
  fd_ = -1;
}

bool TextWriter::is_terminal() const {
  return capture_ == nullptr && fd_ >= 0 && ::isatty(fd_) == 1;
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
      if (*begin == '\0' || *begin == 26) return true;
    }
    return false;
  }
  for (; end - begin > 8; begin += 8) {
    if (word_holds(begin)) return true;
  }
  return word_holds(end - 8);  // the last eight, overlapping the words before
}
}  // namespace

InputFile::InputFile(int fd) : fd_(fd) {}

InputFile InputFile::open_for_reading(const std::string& name) {
  int fd;
  do {
    fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw FatalError{open_failure_code(name, errno)};
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw FatalError{75};
  }
  return InputFile(fd);
}

InputFile::InputFile(InputFile&& other) noexcept
    : fd_(other.fd_),
      buffer_(std::move(other.buffer_)),
      pos_(other.pos_),
      end_(other.end_) {
  other.fd_ = -1;
}

InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool InputFile::fill() {
  if (fd_ < 0) return false;
  if (buffer_.size() < kBufferSize) buffer_.resize(kBufferSize);
  for (;;) {
    ssize_t n = ::read(fd_, buffer_.data(), kBufferSize);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FatalError{fatal_code_for(errno, false)};
    }
    pos_ = 0;
    end_ = static_cast<std::size_t>(n);
    return n > 0;
  }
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
  if (at_end()) throw FatalError{62};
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
  if (at_end()) throw FatalError{62};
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
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pos_ = end_ = 0;
}

// ---- names and the process ----------------------------------------------------

bool delete_file(const std::string& name) {
  if (::unlink(name.c_str()) == 0) return true;
  int err = errno;
  if (err == ENOENT) return false;
  if (err == ENOTDIR) throw FatalError{76};
  throw FatalError{fatal_code_for(err, true)};
}

bool same_file(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string command_tail(int argc, char** argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail.push_back(' ');
    tail.append(argv[i]);
  }
  std::size_t first = tail.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : tail.substr(first);
}

void prepare_process() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace vorel2
