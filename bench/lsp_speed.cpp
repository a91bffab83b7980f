// lsp_speed VOREL2-LSP: starts the language server on pipes, opens a program
// of 3000 lines holding 1024 instructions, and 1000 times types one
// character into a comment in its middle, timing the didChange until the
// publishDiagnostics of that version, then the hover on a mnemonic until its
// answer. Prints the median and the worst of each.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

// The parent's pipe ends, set in main after the fork: send() writes to the first, receive() reads
// from the second.
int to_server = -1, from_server = -1;
// Bytes read but not yet returned. One read can bring several messages or part of one, so the rest
// must outlive the call to receive().
std::string received;

void send(const Json& message) {
  std::string body = message.dump();
  std::string frame = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  // A write may take fewer bytes than asked, so the loop resumes at the first unsent one.
  for (std::size_t done = 0; done < frame.size();) {
    ssize_t n = write(to_server, frame.data() + done, frame.size() - done);
    if (n <= 0) std::exit(2);
    done += static_cast<std::size_t>(n);
  }
}

Json receive() {
  for (;;) {
    std::size_t end = received.find("\r\n\r\n");
    if (end != std::string::npos) {
      // 16 is the length of "Content-Length: ", so that header must come first in the frame;
      // std::stoul stops at the first character after the digits.
      std::size_t length = std::stoul(received.substr(16, end - 16));
      if (received.size() >= end + 4 + length) {
        Json message = Json::parse(received.substr(end + 4, length));
        // Removes exactly one frame, so that the next call finds a header at offset 0.
        received.erase(0, end + 4 + length);
        return message;
      }
    }
    char chunk[65536];
    ssize_t n = read(from_server, chunk, sizeof chunk);
    if (n <= 0) std::exit(3);
    received.append(chunk, static_cast<std::size_t>(n));
  }
}

// 3000 lines: 1024 instructions in loops of 16 under a label each, the rest
// comments and empty lines between them.
std::string program(int& middle_comment, int& middle_instruction) {
  std::string text = "CONSTANT step, 01\nNAMEREG s01, counter\n";
  // Zero-based number of the line about to be written, as LSP positions count; the two
  // declarations took 0 and 1.
  int line = 2, instructions = 0;
  while (line < 3000) {
    bool instruction = instructions < 1024 && (line - 2) * 1024 / 2998 >= instructions;
    if (instruction) {
      int n = instructions;
      if (n % 16 == 0) {
        text += "l" + std::to_string(n) + ": LOAD counter, 10\n";
      } else if (n % 16 == 15) {
        // Jumps back to the label that opened this group: instruction 31 names l16.
        text += "       JUMP NZ, l" + std::to_string(n - 15) + "\n";
      } else {
        text += "       SUB counter, step ; count down\n";
      }
      if (line >= 1500 && middle_instruction < 0) middle_instruction = line;
      ++instructions;
    } else if (line % 2 == 0) {
      text += "; comment line " + std::to_string(line) + "\n";
      if (line >= 1500 && middle_comment < 0) middle_comment = line;
    } else {
      text += "\n";
    }
    ++line;
  }
  return text;
}

// Takes a copy to sort, leaving the caller's order alone. It must not be empty; of 1000 times the
// median is the one at index 500.
void report(const char* what, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::printf("%-32s median %7.3f ms   worst %7.3f ms   (%zu runs)\n", what, times[times.size() / 2],
              times.back(), times.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lsp_speed VOREL2-LSP\n");
    return 2;
  }
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return 2;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    // Were this write end left open in the child, the server would never see its input end.
    close(in[1]);
    close(out[0]);
    execl(argv[1], argv[1], static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  // While the parent held this end, receive() could not see end of file after the server exits.
  close(out[1]);
  to_server = in[1];
  from_server = out[0];

  send({{"jsonrpc", "2.0"}, {"id", 0}, {"method", "initialize"}, {"params", {{"capabilities", Json::object()}}}});
  // The answer's content is unused, but it must arrive before "initialized" may be sent.
  receive();
  send({{"jsonrpc", "2.0"}, {"method", "initialized"}, {"params", Json::object()}});
  int comment = -1, mnemonic = -1;
  const std::string uri = "file:///bench/program.dvl";
  std::string text = program(comment, mnemonic);
  send({{"jsonrpc", "2.0"},
        {"method", "textDocument/didOpen"},
        {"params", {{"textDocument", {{"uri", uri}, {"languageId", "vorel2"}, {"version", 1}, {"text", text}}}}}});
  for (;;) {
    Json message = receive();
    if (message.value("method", "") == "textDocument/publishDiagnostics") {
      if (!message["params"]["diagnostics"].empty()) {
        std::fprintf(stderr, "the program does not assemble cleanly: %s\n", message.dump().c_str());
        return 1;
      }
      break;
    }
  }
  std::vector<double> change_times, hover_times;
  for (int i = 0; i < 1000; ++i) {
    // Opening used version 1, so edits take 2 to 1001. The number is also the hover's request id,
    // distinct from 0 and 1 used elsewhere.
    int version = 2 + i;
    // An equal start and end make the edit an insertion; column 2 lies just past "; ", so the text
    // stays a comment.
    Json position = {{"line", comment}, {"character", 2}};
    auto start = Clock::now();
    send({{"jsonrpc", "2.0"},
          {"method", "textDocument/didChange"},
          {"params",
           {{"textDocument", {{"uri", uri}, {"version", version}}},
            {"contentChanges", {{{"range", {{"start", position}, {"end", position}}}, {"text", "x"}}}}}}});
    for (;;) {
      Json message = receive();
      // Skips other messages, including diagnostics of another version, which would end the timing
      // wrongly.
      if (message.value("method", "") == "textDocument/publishDiagnostics" &&
          message["params"].value("version", 0) == version) {
        break;
      }
    }
    change_times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    start = Clock::now();
    send({{"jsonrpc", "2.0"},
          {"id", version},
          {"method", "textDocument/hover"},
          {"params", {{"textDocument", {{"uri", uri}}}, {"position", {{"line", mnemonic}, {"character", 8}}}}}});
    for (;;) {
      Json message = receive();
      // Notifications carry no id, so the default of -1 passes them over.
      if (message.value("id", -1) == version) break;
    }
    hover_times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  report("didChange to publishDiagnostics", change_times);
  report("hover to its answer", hover_times);
  send({{"jsonrpc", "2.0"}, {"id", 1}, {"method", "shutdown"}});
  send({{"jsonrpc", "2.0"}, {"method", "exit"}});
  // Ends the server's input before waiting for the process to exit.
  close(to_server);
  int status = 0;
  waitpid(pid, &status, 0);
  return 0;
}
