#include "lsp/message_framing.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace vorel2::lsp {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Decimal digits only, without sign, at most what fits.
std::optional<std::size_t> parse_length(std::string_view text) {
  if (text.empty() || text.size() > 12) return std::nullopt;
  std::size_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::size_t>(c - '0');
  }
  return value;
}

}  // namespace

MessageReader::MessageReader(ByteSource source, FramingLimits limits)
    : source_(std::move(source)), limits_(limits) {}

bool MessageReader::fill() {
  if (ended_) return false;
  if (position_ > 0) {
    buffer_.erase(0, position_);
    position_ = 0;
    // The room a large body needed goes back once the body is taken.
    if (buffer_.empty() && buffer_.capacity() > 4 * kChunk) std::string().swap(buffer_);
  }
  std::size_t old_size = buffer_.size();
  buffer_.resize(old_size + kChunk);
  std::size_t got = source_(buffer_.data() + old_size, kChunk);
  buffer_.resize(old_size + got);
  if (got == 0) ended_ = true;
  return got > 0;
}

// A line ended by LF (a CR before it dropped). A line longer than the limit
// is consumed up to its LF and reported as too long.
MessageReader::LineResult MessageReader::read_header_line(std::string& line) {
  line.clear();
  bool too_long = false;
  for (;;) {
    std::size_t lf = buffer_.find('\n', position_);
    std::size_t end = lf == std::string::npos ? buffer_.size() : lf;
    if (!too_long) {
      std::size_t take = std::min(end - position_, limits_.header_line + 1 - line.size());
      line.append(buffer_, position_, take);
      if (line.size() > limits_.header_line) too_long = true;
    }
    position_ = end;
    if (lf != std::string::npos) {
      ++position_;
      if (too_long) return LineResult::kTooLong;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return LineResult::kLine;
    }
    if (!fill()) return LineResult::kEnd;
  }
}

bool MessageReader::read_body(std::size_t length, std::string& body) {
  body.clear();
  body.reserve(length);
  while (body.size() < length) {
    if (position_ == buffer_.size() && !fill()) return false;
    std::size_t take = std::min(length - body.size(), buffer_.size() - position_);
    body.append(buffer_, position_, take);
    position_ += take;
  }
  return true;
}

bool MessageReader::skip_bytes(std::size_t length) {
  while (length > 0) {
    if (position_ == buffer_.size() && !fill()) return false;
    std::size_t take = std::min(length, buffer_.size() - position_);
    position_ += take;
    length -= take;
  }
  return true;
}

Frame MessageReader::next() {
  Frame frame;
  if (skip_ > 0) {
    std::size_t length = skip_;
    skip_ = 0;
    if (!skip_bytes(length)) return frame;
  }
  std::optional<std::size_t> length;
  std::string fault;
  std::size_t lines = 0;
  std::string line;
  for (;;) {
    LineResult result = read_header_line(line);
    if (result == LineResult::kEnd) {
      // Input that ends inside a header is no message; the end is what counts.
      frame.kind = Frame::Kind::kEnd;
      return frame;
    }
    if (result == LineResult::kTooLong) {
      if (fault.empty()) fault = "a header line is longer than the limit";
      continue;
    }
    if (line.empty()) {
      // Blank lines before a header (after a body that was too short) are
      // passed over.
      if (lines == 0 && fault.empty()) continue;
      break;
    }
    // Past the limit a line is still read for its length (no line is kept),
    // so that the body after it can be passed over.
    if (++lines > limits_.header_lines && fault.empty()) fault = "too many header lines";
    std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
      if (fault.empty()) fault = "a header line without ':'";
      continue;
    }
    std::string_view name = trimmed(std::string_view(line).substr(0, colon));
    std::string_view value = trimmed(std::string_view(line).substr(colon + 1));
    if (equal_ignoring_case(name, "Content-Length")) {
      length = parse_length(value);
      if (!length && fault.empty()) fault = "Content-Length is not a number";
    }
  }
  if (!length && fault.empty()) fault = "the header has no Content-Length";
  if (length && *length > limits_.body && fault.empty()) {
    fault = "the body is longer than the limit of " + std::to_string(limits_.body);
    fault += " bytes";
  }
  if (length && fault.empty()) {
    if (!read_body(*length, frame.body)) {
      frame.body.clear();
      return frame;
    }
    frame.kind = Frame::Kind::kMessage;
    return frame;
  }
  // A faulty header that still tells the length: its body goes unread.
  if (length) skip_ = *length;
  frame.kind = Frame::Kind::kMalformed;
  frame.fault = fault;
  return frame;
}

std::string frame_header(std::size_t length) {
  std::string header = "Content-Length: ";
  header += std::to_string(length);
  header += "\r\n\r\n";
  return header;
}

std::string frame_message(std::string_view body) {
  std::string framed = frame_header(body.size());
  framed.append(body);
  return framed;
}

}  // namespace vorel2::lsp
