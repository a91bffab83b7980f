/*
 * Runs the language server as a child process and talks JSON-RPC to it through two pipes, giving
 * the tests blocking calls with time limits. Outgoing messages are framed and written by send_raw.
 * Incoming bytes gather in received_, from which take_frame cuts whole messages; those that arrive
 * while a request waits for its answer go to pending_ and are handed out first by next_message.
 * Tests call initialize before ordinary requests. The exit status is collected once by wait_exit
 * and kept in status_.
 */
#include "lsp_client.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace vorel2::lsp_test {
namespace {

// A static inside the function is built on first use, so the command can be set or read during
// start-up whatever the order in which globals are initialised.
std::vector<std::string>& command_storage() {
  static std::vector<std::string> command;
  return command;
}

}  // namespace

const std::vector<std::string>& server_command() { return command_storage(); }
void set_server_command(std::vector<std::string> command) {
  command_storage() = std::move(command);
}

namespace {
bool memory_checked = true;
}  // namespace

// A command of several words turns the check off, because peak_memory_kib measures the process
// started from the first word.
bool memory_bound_checked() { return memory_checked && server_command().size() == 1; }
void set_memory_bound_checked(bool checked) { memory_checked = checked; }

// A generous limit that matters only when something hangs; a test that succeeds doesn't wait for
// it to pass.
std::chrono::milliseconds patience() { return std::chrono::milliseconds(120000); }

// The pipes are named from the server's side: the test writes to in[1] and reads from out[0].
LspClient::LspClient(const std::vector<std::string>& command) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
  // Without this, writing to a server that has ended would kill the whole test process; now write
  // fails and send_raw throws. The setting holds for the process and is inherited by the child.
  signal(SIGPIPE, SIG_IGN);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    // The child must drop its copy of in[1] above all: while it held a write end of its own input,
    // it would never see the end of that input.
    close(in[0]);
    close(in[1]);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only if execvp failed. _exit skips the exit handlers and buffered output copied from
    // the test process, and wait_exit then reports 127.
    _exit(127);
  }
  // With its copy of out[1] closed, the parent sees end of file once the server is gone.
  close(in[0]);
  close(out[1]);
  to_server_ = in[1];
  from_server_ = out[0];
}

LspClient::~LspClient() {
  // Closing the input comes first, as it gives the server a reason to end by itself within the two
  // seconds below. The output stays open until last because wait_exit drains it.
  if (to_server_ >= 0) close(to_server_);
  // A set status_ means the child was already reaped, and its pid might by now belong to another
  // process.
  if (!status_ && pid_ > 0) {
    if (!wait_exit(std::chrono::milliseconds(2000))) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  if (from_server_ >= 0) close(from_server_);
}

void LspClient::send_raw(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A pipe may take only part of the bytes, so the loop goes on from where the last write
    // stopped.
    ssize_t n = write(to_server_, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("the server's input is closed");
    }
    done += static_cast<std::size_t>(n);
  }
}

// The length counts bytes, which is what size() gives, not characters: "ö" counts as 2.
std::string framed(const std::string& body) {
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Returns the bytes instead of sending them, so that a test can join many changes into one
// send_raw.
std::string framed_change(const std::string& uri, int version, const Json& where,
                          const std::string& text) {
  const Json change = {{"jsonrpc", "2.0"},
                       {"method", "textDocument/didChange"},
                       {"params",
                        {{"textDocument", {{"uri", uri}, {"version", version}}},
                         {"contentChanges", {{{"range", where}, {"text", text}}}}}}};
  return framed(change.dump());
}

// Covers part of a single line, with the end excluded: range(0, 5, 7) means columns 5 and 6.
Json range(int line, int start, int end) {
  return {{"start", {{"line", line}, {"character", start}}},
          {"end", {{"line", line}, {"character", end}}}};
}

Json at(const std::string& uri, int line, int character) {
  return {{"textDocument", {{"uri", uri}}},
          {"position", {{"line", line}, {"character", character}}}};
}

void LspClient::send(const Json& message) { send_raw(framed(message.dump())); }

void LspClient::notify(const std::string& method, const Json& params) {
  send({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}});
}

Json LspClient::request(const std::string& method, const Json& params) {
  return request_with_id(next_id_++, method, params);
}

Json LspClient::request_with_id(const Json& id, const std::string& method, const Json& params) {
  Json message = {{"jsonrpc", "2.0"}, {"id", id}, {"method", method}};
  // JSON-RPC allows only an object or an array as params, so null stands for leaving the member
  // out.
  if (!params.is_null()) message["params"] = params;
  send(message);
  // Fixed once for the whole wait; a steady flow of notifications can't prolong it.
  auto deadline = std::chrono::steady_clock::now() + patience();
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // From the stream: the notifications kept earlier are not the answer.
    std::optional<Json> answer = read_message(std::max(left, std::chrono::milliseconds(0)));
    if (!answer) {
      ADD_FAILURE() << "no answer to " << method;
      return Json();
    }
    // A request from the server may happen to use the same id, but it carries a method and so
    // isn't taken for the answer.
    if (answer->contains("id") && (*answer)["id"] == id && !answer->contains("method"))
      return *answer;
    pending_.push_back(*answer);
  }
}

// False covers timeout, end of file and errors alike; callers learn only that nothing was added.
bool LspClient::read_more(std::chrono::milliseconds timeout) {
  pollfd fd{from_server_, POLLIN, 0};
  int ready = poll(&fd, 1, static_cast<int>(timeout.count()));
  if (ready <= 0) return false;
  char chunk[65536];
  ssize_t n = read(from_server_, chunk, sizeof chunk);
  if (n <= 0) return false;
  received_.append(chunk, static_cast<std::size_t>(n));
  return true;
}

// Leaves received_ untouched until a frame is complete, so it can be tried again after each read.
// For "Content-Length: 2" with body {} the header ends at 17 and the frame takes 17 + 4 + 2 = 23
// bytes.
std::optional<Json> LspClient::take_frame() {
  std::size_t end = received_.find("\r\n\r\n");
  if (end == std::string::npos) return std::nullopt;
  std::string header = received_.substr(0, end);
  const std::string name = "Content-Length: ";
  std::size_t at = header.find(name);
  if (at == std::string::npos)
    throw std::runtime_error("a frame without Content-Length: " + header);
  std::size_t length = std::stoul(header.substr(at + name.size()));
  if (received_.size() < end + 4 + length) return std::nullopt;
  std::string body = received_.substr(end + 4, length);
  received_.erase(0, end + 4 + length);
  return Json::parse(body);
}

std::optional<Json> LspClient::next_message(std::chrono::milliseconds timeout) {
  if (!pending_.empty()) {
    Json first = std::move(pending_.front());
    pending_.pop_front();
    return first;
  }
  return read_message(timeout);
}

std::optional<Json> LspClient::read_message(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // The buffer is tried before the pipe, as one read may have brought several messages.
    if (std::optional<Json> frame = take_frame()) return frame;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() < 0 || !read_more(left)) {
      if (std::optional<Json> frame = take_frame()) return frame;
      return std::nullopt;
    }
  }
}

// Messages of other kinds are dropped, not kept in pending_, so an answer still needed must be
// fetched before this call.
Json LspClient::next_notification(const std::string& method) {
  auto deadline = std::chrono::steady_clock::now() + patience();
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    std::optional<Json> message = next_message(std::max(left, std::chrono::milliseconds(0)));
    if (!message) {
      ADD_FAILURE() << "no " << method << " from the server";
      return Json();
    }
    if (message->value("method", "") == method) return *message;
  }
}

Json LspClient::diagnostics_for(const std::string& uri, int version) {
  for (;;) {
    Json message = next_notification("textDocument/publishDiagnostics");
    if (message.is_null()) return message;
    const Json& params = message["params"];
    // A later version is accepted too, since the server may skip versions when changes come
    // quickly. A publication without a version counts as -1 and is passed over.
    if (params["uri"] == uri && params.value("version", -1) >= version) return params;
  }
}

std::optional<int> LspClient::wait_exit(std::chrono::milliseconds timeout) {
  if (status_) return status_;
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      // A death by signal is reported as shells do it: signal 9 gives 137.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return status_;
    }
    // Drain what the server still writes, so that it never blocks on a full pipe.
    read_more(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

// Ends the session by closing the input, without shutdown or exit. Resetting to_server_ keeps the
// destructor from closing the descriptor twice.
int LspClient::finish() {
  if (to_server_ >= 0) {
    close(to_server_);
    to_server_ = -1;
  }
  std::optional<int> status = wait_exit(patience());
  return status ? *status : -1;
}

// Reads the peak resident size from Linux's /proc, so it has to be called before the server is
// reaped; afterwards the entry is gone and the result is -1.
long LspClient::peak_memory_kib() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

Json LspClient::initialize(const Json& capabilities) {
  Json answer = request(
      "initialize", {{"processId", nullptr}, {"rootUri", nullptr}, {"capabilities", capabilities}});
  // The protocol wants this notification only after the answer to initialize, which request has
  // waited for.
  notify("initialized", Json::object());
  return answer;
}

void LspClient::open(const std::string& uri, const std::string& text, int version) {
  notify("textDocument/didOpen",
         {{"textDocument",
           {{"uri", uri}, {"languageId", "vorel2"}, {"version", version}, {"text", text}}}});
}

}  // namespace vorel2::lsp_test
