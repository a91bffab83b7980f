#include "sim/dap_channel.h"

#include <stdexcept>
#include <thread>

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
        if (c < '0' || c > '9' || size > kLargestMessage) throw std::runtime_error("bad length");
        size = size * 10 + static_cast<std::size_t>(c - '0');
        digits = true;
      }
      if (!digits) throw std::runtime_error("bad length");
      return size;
    }
    at = line_end + 2;
  }
  throw std::runtime_error("a header without Content-Length");
}

DapChannel::DapChannel(os::FileHandle in, os::FileHandle out)
    : out_(out), input_(std::make_shared<Input>()) {
  std::thread([in, input = input_] {
    char chunk[65536];
    for (;;) {
      std::size_t got = 0;
      try {
        got = os::read(in, chunk, sizeof chunk);
      } catch (const std::exception&) {
        got = 0;  // a failed read ends the input as its end does
      }
      std::lock_guard<std::mutex> hold(input->lock);
      if (got == 0) {
        input->at_end = true;
      } else {
        input->bytes.append(chunk, got);
      }
      input->arrived.notify_all();
      if (got == 0) return;
    }
  }).detach();
}

std::optional<nlohmann::json> DapChannel::read() {
  std::unique_lock<std::mutex> hold(input_->lock);
  for (;;) {
    std::string& bytes = input_->bytes;
    std::size_t body = 0;
    if (std::optional<std::size_t> size = message_size(bytes, body);
        size && bytes.size() >= body + *size) {
      const std::string text = bytes.substr(body, *size);
      bytes.erase(0, body + *size);
      return nlohmann::json::parse(text);
    }
    if (input_->at_end) return std::nullopt;
    input_->arrived.wait(hold);
  }
}

bool DapChannel::waiting() {
  std::lock_guard<std::mutex> hold(input_->lock);
  std::size_t body = 0;
  std::optional<std::size_t> size = message_size(input_->bytes, body);
  return input_->at_end || (size && input_->bytes.size() >= body + *size);
}

void DapChannel::send(const nlohmann::json& message, bool hold) {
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
