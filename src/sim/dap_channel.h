// The debug adapter's wire: messages of JSON text, each after a header
// "Content-Length: N" and an empty line, read from standard input and
// written to standard output as bytes, through the OS layer.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "os/input_pump.h"
#include "os/os.h"

namespace vorel2::sim {

class DapChannel {
 public:
  /// Starts the reader of `in`: a thread of its own that waits for input,
  /// so that a long run learns of a request without waiting itself (no
  /// system tells of waiting input alike, wine's pipes least of all).
  DapChannel(os::FileHandle in, os::FileHandle out);

  /// The next message; nothing at the end of the input. A message that is
  /// not JSON is thrown as nlohmann::json::exception, a header without its
  /// length as std::runtime_error.
  std::optional<nlohmann::json> read();
  /// True when read() would return without waiting for more input.
  bool waiting();
  /// Sends `message`, and every message held before it. A held message (an
  /// output event of a long run) waits until 64 KiB are held or another
  /// message is sent, so that a run of many events makes few writes.
  void send(const nlohmann::json& message, bool hold = false);
  /// Writes what is held.
  void flush();

 private:
  static std::optional<std::size_t> message_size(const std::string& bytes, std::size_t& body_start);

  os::FileHandle out_;
  os::InputPump input_;
  std::string buffer_;
  bool at_end_ = false;
  std::string held_;
};

}  // namespace vorel2::sim
