/*
 * Frames debug adapter messages on a byte stream. read() takes bytes from the pump into buffer_
 * until message_size() finds a whole header and the body is there, then cuts that message off the
 * front. waiting() makes the same test without blocking. send() gathers framed messages in held_,
 * and flush() writes them in the order they were sent.
 */
#include "sim/dap_channel.h"

#include <stdexcept>

namespace vorel2::sim {
namespace {

constexpr std::string_view kLength = "Content-Length:";
// A message larger than this is no request of an editor's.
constexpr std::size_t kLargestMessage = 64u << 20;
constexpr std::size_t kHeldBytes = 64u << 10;

}  // namespace

// The header ends at an empty line; of its fields only the length counts.
std::optional<std::size_t> DapChannel::message_size(const std::string& buffer_,
                                                    std::size_t& body_start) {
  const std::size_t end = buffer_.find("\r\n\r\n");
  if (end == std::string::npos) return std::nullopt;
  body_start = end + 4;
  std::size_t at = 0;
  while (at < end) {
    std::size_t line_end = buffer_.find("\r\n", at);
    std::string_view line(buffer_.data() + at, line_end - at);
    if (line.substr(0, kLength.size()) == kLength) {
      std::size_t size = 0;
      bool digits = false;
      for (char c : line.substr(kLength.size())) {
        if (c == ' ') continue;
        // The bound is tested before each multiplication, so size stays below about ten times
        // kLargestMessage and cannot overflow.
        if (c < '0' || c > '9' || size > kLargestMessage) throw std::runtime_error("bad length");
        size = size * 10 + static_cast<std::size_t>(c - '0');
        digits = true;
      }
      if (!digits || size > kLargestMessage) throw std::runtime_error("bad length");
      return size;
    }
    // The last field ends at `end` itself, so this step passes `end` and stops the loop.
    at = line_end + 2;
  }
  throw std::runtime_error("a header without Content-Length");
}

DapChannel::DapChannel(os::FileHandle in, os::FileHandle out) : out_(out), input_(in) {}

std::optional<nlohmann::json> DapChannel::read() {
  for (;;) {
    std::size_t body = 0;
    if (std::optional<std::size_t> size = message_size(buffer_, body);
        size && buffer_.size() >= body + *size) {
      const std::string text = buffer_.substr(body, *size);
      // Cut off before parsing: if parse() throws, the buffer already begins at the next message.
      buffer_.erase(0, body + *size);
      return nlohmann::json::parse(text);
    }
    if (at_end_ || !input_.take(buffer_, true)) {
      at_end_ = true;
      return std::nullopt;
    }
  }
}

bool DapChannel::waiting() {
  if (!at_end_ && !input_.take(buffer_, false)) at_end_ = true;
  std::size_t body = 0;
  try {
    std::optional<std::size_t> size = message_size(buffer_, body);
    return at_end_ || (size && buffer_.size() >= body + *size);
  } catch (const std::runtime_error&) {
    return true;  // a malformed header: read() reports it without waiting
  }
}

void DapChannel::send(const nlohmann::json& message, bool hold) {
  // With `replace`, text that is not valid UTF-8 is sent with substitutes instead of throwing.
  const std::string body = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  held_ += "Content-Length: ";
  held_ += std::to_string(body.size());
  held_ += "\r\n\r\n";
  held_ += body;
  if (!hold || held_.size() >= kHeldBytes) flush();
}

void DapChannel::flush() {
  if (held_.empty()) return;
  os::write(out_, held_);
  held_.clear();
}

}  // namespace vorel2::sim
