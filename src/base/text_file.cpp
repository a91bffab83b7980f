#include "base/text_file.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/text.h"

namespace vorel2 {

std::string TextPieces::joined() const {
  std::size_t size = 0;
  for (std::string_view piece : pieces()) size += piece.size();
  std::string text;
  text.reserve(size);
  for (std::string_view piece : pieces()) text.append(piece);
  return text;
}

// ---- TextWriter -------------------------------------------------------------

TextWriter::TextWriter(os::FileHandle file, bool owns_file, std::string* capture,
                       std::string_view line_end)
    : file_(file),
      owns_file_(owns_file),
      capture_(capture),
      line_end_(line_end),
      buffer_(new char[kBufferSize]) {}

TextWriter TextWriter::console() { return TextWriter(os::standard_output(), false, nullptr, "\n"); }

TextWriter TextWriter::standard_error() {
  return TextWriter(os::standard_error(), false, nullptr, "\n");
}

TextWriter TextWriter::discard() { return TextWriter(os::FileHandle{}, false, nullptr, "\n"); }

TextWriter TextWriter::capture(std::string* into, std::string_view line_end) {
  return TextWriter(os::FileHandle{}, false, into, line_end);
}

namespace {

// Names the file in a fatal condition that its opening raised.
template <typename Open>
auto naming_the_file(const std::string& name, Open&& open) {
  try {
    return open();
  } catch (FatalError& error) {
    if (error.file.empty()) error.file = name;
    throw;
  }
}

}  // namespace

TextWriter TextWriter::open_for_writing(const std::string& name) {
  return TextWriter(naming_the_file(name, [&] { return os::open_for_writing(name); }), true,
                    nullptr, "\r\n");
}

TextWriter TextWriter::open_whole(const std::string& name) {
  os::WholeFile whole = os::create_whole_file(name);
  TextWriter writer(whole.file, true, nullptr, "\r\n");
  whole.file = os::FileHandle{};
  writer.whole_ = std::move(whole);
  return writer;
}

TextWriter TextWriter::into_file(os::FileHandle file) {
  return TextWriter(file, false, nullptr, "\r\n");
}

TextWriter::TextWriter(TextWriter&& other) noexcept
    : file_(other.file_),
      owns_file_(other.owns_file_),
      capture_(other.capture_),
      line_end_(other.line_end_),
      buffer_(std::move(other.buffer_)),
      capacity_(other.capacity_),
      used_(other.used_),
      written_(other.written_),
      handed_(other.handed_),
      failed_(other.failed_),
      whole_(std::move(other.whole_)) {
  other.file_ = os::FileHandle{};
  other.owns_file_ = false;
  other.capture_ = nullptr;
  other.used_ = 0;
  other.whole_ = os::WholeFile{};
}

TextWriter::~TextWriter() {
  if (!whole_.target.empty()) {
    // Never closed: the run has failed, and the target stays as it was.
    whole_.file = file_;
    os::discard_whole_file(whole_);
    return;
  }
  try {
    flush();
  } catch (const FatalError&) {
  }
  if (owns_file_ && file_.is_open()) os::close_quietly(file_);
}

void TextWriter::write_number(long value) {
  write_text(number_text(value));
  write_text(" ");
}

void TextWriter::write_number_line(long value) {
  write_number(value);
  write_text(line_end_);
}

void TextWriter::spill(std::string_view text) {
  make_room();
  if (text.size() > capacity_ - used_) {
    flush();
    write_out(text);
    return;
  }
  std::memcpy(buffer_.get() + used_, text.data(), text.size());
  used_ += text.size();
}

void TextWriter::spill_blanks(std::size_t count) {
  while (count > 0) {
    if (used_ == capacity_) make_room();
    std::size_t n = std::min(count, capacity_ - used_);
    std::memset(buffer_.get() + used_, ' ', n);
    used_ += n;
    count -= n;
  }
}

void TextWriter::make_room() {
  // Whole pages only: every write of a file then begins and ends on a page
  // of the system's cache, none of which is filled in two writes.
  std::size_t whole = used_ / kPage * kPage;
  std::size_t rest = used_ - whole;
  std::unique_ptr<char[]> larger;
  written_ += whole;
  if (capacity_ < kLargeBuffer && written_ >= kLargeBuffer) larger.reset(new char[kLargeBuffer]);
  // Emptied first: after a failed write the destructor must not try again.
  used_ = 0;
  if (whole > 0) write_out(std::string_view(buffer_.get(), whole));
  char* front = larger ? larger.get() : buffer_.get();
  if (rest > 0) std::memmove(front, buffer_.get() + whole, rest);
  if (larger) {
    buffer_ = std::move(larger);
    capacity_ = kLargeBuffer;
  }
  used_ = rest;
}

void TextWriter::flush() {
  if (used_ == 0) return;
  // Emptied first: after a failed write the destructor must not try again.
  std::size_t pending = used_;
  used_ = 0;
  write_out(std::string_view(buffer_.get(), pending));
}

void TextWriter::write_out(std::string_view bytes) {
  handed_ += bytes.size();
  if (capture_ != nullptr) {
    capture_->append(bytes);
    return;
  }
  if (!file_.is_open() || failed_) return;
  try {
    os::write(file_, bytes);
  } catch (const FatalError&) {
    failed_ = true;
    throw;
  }
}

void TextWriter::close() {
  flush();
  // Forgotten first: after a failed close the destructor must not try again.
  os::FileHandle file = file_;
  file_ = os::FileHandle{};
  if (!whole_.target.empty()) {
    os::WholeFile whole = std::move(whole_);
    whole_ = os::WholeFile{};
    whole.file = file;
    os::commit_whole_file(whole);
    return;
  }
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
  if (begin == limit) return limit;  // also before the first fill, with no buffer yet
  const void* found = std::memchr(begin, c, static_cast<std::size_t>(limit - begin));
  return found != nullptr ? static_cast<const char*>(found) : limit;
}

// The first byte in [begin, limit) that is a or b, or limit.
const char* find_first_of(const char* begin, const char* limit, char a, char b) {
  return find_byte(begin, find_byte(begin, limit, a), b);
}

// The first CR or LF in [begin, limit), and with kCtrlZToo the first Ctrl-Z
// as well, or limit: where a line of the source stops. Sixteen bytes at a
// time where the target has SSE2, in place of a search per byte sought.
template <bool kCtrlZToo>
const char* find_stop(const char* begin, const char* limit) {
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i ctrl_z = _mm_set1_epi8(kCtrlZ);
  for (; limit - begin >= 16; begin += 16) {
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin));
    __m128i stops = _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf));
    if constexpr (kCtrlZToo) stops = _mm_or_si128(stops, _mm_cmpeq_epi8(bytes, ctrl_z));
    auto found = static_cast<unsigned>(_mm_movemask_epi8(stops));
    if (found != 0) return begin + std::countr_zero(found);
  }
#endif
  const char* stop = find_first_of(begin, limit, '\r', '\n');
  return kCtrlZToo ? find_byte(begin, stop, kCtrlZ) : stop;
}

// Where a line stops: at a CR, a LF or a Ctrl-Z.
const char* find_line_stop(const char* begin, const char* limit) {
  return find_stop<true>(begin, limit);
}

// Where a line stops in bytes known to hold no Ctrl-Z, with one test fewer.
const char* find_cr_or_lf(const char* begin, const char* limit) {
  return find_stop<false>(begin, limit);
}
}  // namespace

InputFile::InputFile(os::FileHandle file) : file_(file) {}

InputFile InputFile::open_for_reading(const std::string& name) {
  return InputFile(naming_the_file(name, [&] { return os::open_for_reading(name); }));
}

InputFile InputFile::from_text(std::string_view text) {
  InputFile file{os::FileHandle{}};
  // One byte more than the text, so that an empty text has a buffer too.
  file.capacity_ = text.size() + 1;
  file.buffer_.reset(new char[file.capacity_]);
  if (!text.empty()) std::memcpy(file.buffer_.get(), text.data(), text.size());
  file.end_ = text.size();
  file.ended_ = true;
  file.find_unclean_byte(0);
  return file;
}

InputFile::InputFile(InputFile&& other) noexcept
    : file_(other.file_),
      buffer_(std::move(other.buffer_)),
      capacity_(other.capacity_),
      base_(other.base_),
      pos_(other.pos_),
      end_(other.end_),
      clean_end_(other.clean_end_),
      ended_(other.ended_),
      ctrl_z_ends_(other.ctrl_z_ends_) {
  other.file_ = os::FileHandle{};
  other.pos_ = other.end_ = other.clean_end_ = 0;
}

InputFile::~InputFile() {
  if (file_.is_open()) os::close_quietly(file_);
}

void InputFile::find_unclean_byte(std::size_t from) {
  // A NUL is searched first: a Ctrl-Z ends the file, so only one matters.
  const char* data = buffer_.get();
  clean_end_ =
      static_cast<std::size_t>(find_first_of(data + from, data + end_, '\0', kCtrlZ) - data);
}

bool InputFile::read_more() {
  if (!file_.is_open()) ended_ = true;
  if (ended_) return false;
  std::size_t kept = end_ - pos_;
  if (pos_ > 0) {
    if (kept > 0) std::memmove(buffer_.get(), buffer_.get() + pos_, kept);
    base_ += pos_;
    clean_end_ = clean_end_ >= pos_ ? clean_end_ - pos_ : 0;
    pos_ = 0;
    end_ = kept;
  }
  // A line longer than the buffer makes it grow, so that a whole record
  // always fits; the next read still gets half a buffer at least.
  if (capacity_ == 0) {
    grow(kBufferSize);
  } else if (kept > capacity_ / 2) {
    grow(2 * capacity_);
  } else if (capacity_ < kLargeBuffer && base_ >= (std::uint64_t{1} << 20)) {
    grow(kLargeBuffer);
  }
  std::size_t n = os::read(file_, buffer_.get() + end_, capacity_ - end_);
  if (n == 0) {
    ended_ = true;
    return false;
  }
  std::size_t old_end = end_;
  end_ += n;
  if (clean_end_ == old_end) find_unclean_byte(old_end);
  return true;
}

void InputFile::grow(std::size_t capacity) {
  std::unique_ptr<char[]> buffer(new char[capacity]);
  if (end_ > 0) std::memcpy(buffer.get(), buffer_.get(), end_);
  buffer_ = std::move(buffer);
  capacity_ = capacity;
}

std::size_t InputFile::find_line_ends(std::size_t count, std::size_t* ends) {
  std::size_t found = 0;
  std::size_t scan = pos_;
  while (found < count) {
    const char* data = buffer_.get();
    std::size_t cr = static_cast<std::size_t>(find_byte(data + scan, data + end_, '\r') - data);
    // A CR counts once the byte after it is known: a LF there belongs to it.
    if (cr < end_ && (cr + 1 < end_ || ended_)) {
      ends[found++] = cr;
      scan = cr + 1;
      continue;
    }
    if (ended_) break;  // no CR left: the rest of the file is one line
    std::size_t before = pos_;
    read_more();
    std::size_t shift = before - pos_;
    for (std::size_t i = 0; i < found; ++i) ends[i] -= shift;
    scan = cr - shift;
  }
  return found;
}

std::string_view InputFile::take_unclean_line(std::size_t stop) {
  char* begin = buffer_.get() + pos_;
  char* limit = buffer_.get() + stop;
  char* ctrl_z = const_cast<char*>(find_byte(begin, limit, kCtrlZ));
  if (ctrl_z != limit) {
    pos_ = static_cast<std::size_t>(ctrl_z - buffer_.get());  // at_end from now on
    limit = ctrl_z;
  } else {
    pos_ = stop == end_ ? stop : stop + 1;
  }
  // Dropped in place: these bytes are never read again.
  char* kept_end = std::remove(begin, limit, '\0');
  find_unclean_byte(pos_);
  return std::string_view(begin, static_cast<std::size_t>(kept_end - begin));
}

std::size_t InputFile::sweep_clean_lines(std::size_t& pos, std::size_t limit, std::size_t skip,
                                         std::span<std::string_view> lines) const {
#if defined(__SSE2__)
  // The lines of a record are short, a field each: the CRs of sixteen
  // bytes at a time are found in one comparison, where a search per line
  // would cost a call and its set-up for a dozen bytes.
  const char* data = buffer_.get();
  const __m128i cr = _mm_set1_epi8('\r');
  std::size_t taken = 0;
  std::size_t start = pos;
  for (std::size_t block = pos; block + 16 <= limit; block += 16) {
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + block));
    auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, cr)));
    for (; ends != 0; ends &= ends - 1) {
      std::size_t end = block + static_cast<std::size_t>(std::countr_zero(ends));
      std::size_t size = end - start;
      std::size_t from = std::min(skip, size);
      lines[taken] = std::string_view(data + start + from, size - from);
      start = end + 1;
      if (data[start] == '\n') ++start;
      if (++taken == lines.size()) {
        pos = start;
        return taken;
      }
    }
  }
  pos = start;
  return taken;
#else
  (void)pos, (void)limit, (void)skip, (void)lines;
  return 0;
#endif
}

void InputFile::read_lines(std::span<std::string_view> lines, std::size_t skip) {
  // The common case in one sweep; nothing moves until every line is taken.
  const std::size_t limit = clean_limit();
  std::size_t pos = pos_;
  std::size_t i = sweep_clean_lines(pos, limit, skip, lines);
  while (i < lines.size() && take_clean_line(pos, limit, skip, lines[i])) ++i;
  if (i == lines.size()) {
    pos_ = pos;
    return;
  }
  read_lines_across_fills(lines, skip);
}

void InputFile::read_lines_across_fills(std::span<std::string_view> lines, std::size_t skip) {
  if (lines.size() > kMaxLines) throw FatalError{FatalCode::kIllegalFunctionCall};
  if (clean_end_ < pos_) find_unclean_byte(pos_);
  std::size_t ends[kMaxLines];
  std::size_t found = find_line_ends(lines.size(), ends);
  const char* data = buffer_.get();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (pos_ == end_ || data[pos_] == kCtrlZ) throw FatalError{FatalCode::kInputPastEndOfFile};
    std::size_t stop = i < found ? ends[i] : end_;
    std::string_view line;
    if (stop <= clean_end_) {
      line = std::string_view(data + pos_, stop - pos_);
      pos_ = stop == end_ ? stop : stop + 1;
    } else {
      line = take_unclean_line(stop);
    }
    if (pos_ < end_ && pos_ == stop + 1 && data[pos_] == '\n') ++pos_;
    line.remove_prefix(std::min(skip, line.size()));
    lines[i] = line;
  }
}

std::string InputFile::read_line() {
  std::string line;
  read_line(line);
  return line;
}

void InputFile::read_line(std::string& line) { read_line(line, 0); }

void InputFile::read_line(std::string& line, std::size_t skip) {
  std::string_view view;
  read_lines(std::span(&view, 1), skip);
  line.clear();  // clear and append: cheaper than assign, which allows for aliasing
  line.append(view);
}

void InputFile::read_through_line_end(std::string& line, char& line_end) {
  read_through_line_end(line, line_end, std::string::npos);
}

void InputFile::read_through_line_end(std::string& line, char& line_end, std::size_t longest) {
  if (at_end()) throw FatalError{FatalCode::kInputPastEndOfFile};
  line.clear();
  line_end = 0;
  while (!at_end() && line.size() < longest) {
    const char* begin = buffer_.get() + pos_;
    const char* limit = buffer_.get() + end_;
    if (longest - line.size() < static_cast<std::size_t>(limit - begin))
      limit = begin + (longest - line.size());
    const char* stop = find_line_stop(begin, limit);
    line.append(begin, stop);
    pos_ += static_cast<std::size_t>(stop - begin);
    if (pos_ == end_ || stop == limit) continue;  // refill and go on with the same line
    if (buffer_[pos_] == kCtrlZ) {
      if (ctrl_z_ends_) return;
      line += buffer_[pos_++];
      continue;
    }
    line_end = buffer_[pos_++];
    return;
  }
}

int InputFile::pass_over_comment_lines(bool& text) {
  std::size_t taken = 0;
  return over_comment_lines(end_, text, nullptr, 0, taken);
}

int InputFile::take_comment_lines(bool& text, std::string_view* comments, std::size_t max,
                                  std::size_t& taken) {
  taken = 0;
  if (clean_end_ < pos_) find_unclean_byte(pos_);
  return over_comment_lines(std::min(clean_end_, end_), text, comments, max, taken);
}

int InputFile::over_comment_lines(std::size_t limit, bool& text, std::string_view* comments,
                                  std::size_t max, std::size_t& taken) {
  const char* data = buffer_.get();
  std::size_t pos = pos_;
  int line_ends = 0;
  // Before clean_end_ no Ctrl-Z can stop a line.
  const std::size_t clean = clean_end_ >= pos_ ? std::min(clean_end_, limit) : pos_;
  while (pos < limit) {
    std::size_t first = pos;
    while (first < limit && (data[first] == ' ' || data[first] == '\t')) ++first;
    if (first == limit) break;
    const char c = data[first];
    if (c != ';' && c != '\r' && c != '\n') break;
    std::size_t stop = clean;
    if (first < clean)
      stop = static_cast<std::size_t>(find_cr_or_lf(data + first, data + clean) - data);
    if (stop == clean)
      stop = static_cast<std::size_t>(find_line_stop(data + first, data + limit) - data);
    if (stop == limit || data[stop] == kCtrlZ) break;
    const std::size_t line_end = stop;
    if (data[stop] == '\r') {
      // The byte after a CR tells whether a LF belongs to it.
      if (stop + 1 == end_ && !ended_) break;
      if (stop + 1 < end_ && data[stop + 1] == '\n') ++stop;
    }
    if (line_end > pos) {
      text = true;
      if (comments != nullptr) {
        comments[taken++] =
            c == ';' ? std::string_view(data + first, line_end - first) : std::string_view();
      }
    }
    pos = stop + 1;
    ++line_ends;
    if (comments != nullptr && taken == max) break;
  }
  pos_ = pos;
  return line_ends;
}

void InputFile::read_view_through_line_end(std::string_view& line, char& line_end,
                                           std::string& spill) {
  if (at_end()) throw FatalError{FatalCode::kInputPastEndOfFile};
  const char* begin = buffer_.get() + pos_;
  const char* limit = buffer_.get() + end_;
  const char* stop = find_line_stop(begin, limit);
  if (stop == limit) {
    read_through_line_end(spill, line_end);
    line = spill;
    return;
  }
  line = std::string_view(begin, static_cast<std::size_t>(stop - begin));
  pos_ += line.size();
  line_end = 0;
  if (buffer_[pos_] != kCtrlZ) line_end = buffer_[pos_++];
}

bool InputFile::seek(std::uint64_t offset) {
  if (offset >= base_ && offset - base_ <= end_) {
    const auto to = static_cast<std::size_t>(offset - base_);
    // Back over bytes already passed, the clean range must be found anew.
    if (to < pos_) find_unclean_byte(to);
    pos_ = to;
    return true;
  }
  if (!file_.is_open() || !os::seek(file_, offset)) return false;
  base_ = offset;
  pos_ = end_ = clean_end_ = 0;
  ended_ = false;
  return true;
}

void InputFile::close() {
  // Nothing was written, so a failure to close loses nothing.
  if (file_.is_open()) os::close_quietly(file_);
  file_ = os::FileHandle{};
  pos_ = end_ = clean_end_ = 0;
}

}  // namespace vorel2
