// The tests' own language client: starts a server (vorel2-lsp, or it under
// an emulator such as wine) with pipes for its standard input and output and
// speaks the protocol to it as an editor does, one frame at a time.
#pragma once

#include <chrono>
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace vorel2::lsp_test {

using Json = nlohmann::json;

class LspClient {
 public:
  /// Starts `command` (the program and its arguments).
  explicit LspClient(const std::vector<std::string>& command);
  ~LspClient();
  LspClient(const LspClient&) = delete;
  LspClient& operator=(const LspClient&) = delete;

  /// Writes bytes as they are, framed or not.
  void send_raw(const std::string& bytes);
  /// Writes one message with its Content-Length header.
  void send(const Json& message);
  void notify(const std::string& method, const Json& params);
  /// Sends a request and returns its answer (the whole response); the
  /// notifications that arrive before it are kept for next_notification.
  Json request(const std::string& method, const Json& params);
  Json request_with_id(const Json& id, const std::string& method, const Json& params);

  /// The next message from the server, or nothing when none arrives in time.
  std::optional<Json> next_message(std::chrono::milliseconds timeout);
  /// The next notification of `method` (earlier ones of other methods are
  /// dropped); fails the test when none arrives in time.
  Json next_notification(const std::string& method);
  /// The diagnostics published for `uri` at `version`, skipping those of
  /// earlier versions.
  Json diagnostics_for(const std::string& uri, int version);

  /// Closes the server's input and waits for it to end; its exit status.
  int finish();
  /// Waits for the server to end without closing its input.
  std::optional<int> wait_exit(std::chrono::milliseconds timeout);
  /// The peak resident memory of the server in KiB, when the system tells.
  long peak_memory_kib() const;

  /// The standard handshake: initialize with `capabilities`, then initialized.
  Json initialize(const Json& capabilities = Json::object());
  void open(const std::string& uri, const std::string& text, int version = 1);

 private:
  bool read_more(std::chrono::milliseconds timeout);
  std::optional<Json> take_frame();
  /// The next message from the pipe, past the kept ones.
  std::optional<Json> read_message(std::chrono::milliseconds timeout);

  int pid_ = -1;
  int to_server_ = -1;
  int from_server_ = -1;
  std::string received_;
  std::deque<Json> pending_;
  int next_id_ = 1000;
  std::optional<int> status_;
};

/// `body` with its Content-Length header, as the protocol frames a message.
std::string framed(const std::string& body);
/// A didChange notification of `uri` at `version` that puts `text` in place
/// of `where`, framed: for many changes sent in one write.
std::string framed_change(const std::string& uri, int version, const Json& where,
                          const std::string& text);
/// A range within one line, from character `start` to `end`.
Json range(int line, int start, int end);
/// The parameters of a request at a position of a document.
Json at(const std::string& uri, int line, int character);

/// The command that starts the server, set by the test program's main.
const std::vector<std::string>& server_command();
void set_server_command(std::vector<std::string> command);

/// Whether the server's peak memory is checked: not for a server built with
/// the sanitizers, whose shadow memory counts as its own.
bool memory_bound_checked();
void set_memory_bound_checked(bool checked);

/// Timeouts stretched for a server under an emulator or the sanitizers.
std::chrono::milliseconds patience();

}  // namespace vorel2::lsp_test
