// Runs one golden case: copies the case's in/ folder into a fresh temporary
// working directory, runs vorel2 there with the case's arguments and stdin
// from /dev/null, and compares what the run left behind with expected/.
//
//   golden_runner [options] <vorel2> <case-dir>
//   golden_runner [options] --draft <vorel2> <case-dir> <out-dir>
//
// Options:
//   --emulator <word>     runs "<word> <vorel2> args..." (wine for a Windows
//                         build); repeated, the words make one command
//                         ("env LC_ALL=C.UTF-8 wine"); its first word, when
//                         bare, is searched on the PATH
//   --platform <name>     the program is built for <name> (windows): a case
//                         with an expected-<name>/ folder is checked against
//                         that folder instead of expected/
//
// A case folder holds:
//   args              one argument per line, bytes kept exactly; empty = none
//   env               optional: NAME=VALUE lines set in the program's
//                     environment; GITHUB_ACTIONS and VOREL2_TEMPLATES are
//                     always removed from it first, so that the machine's own
//                     settings never change a case
//   in/               files copied into the working directory (not ".keep")
//   shared-inputs     optional: paths relative to the case folder of more input
//                     files, copied under their own names (the shipped
//                     templates and examples, so that no case holds a copy)
//   expected/console  the exact bytes written to standard output
//   expected/stderr   optional: the exact bytes written to standard error
//   expected/status   the exit status, a decimal number and a newline
//   expected/files/   files that must exist afterwards with exactly these bytes
//   expected/exists   optional: names that must exist, one per line
//   expected/absent   optional: names that must not exist, one per line
//   expected-<platform>/  optional: the same for a platform where the result
//                     differs by the platform's nature (a file system that
//                     ignores case, a read-only file that cannot be deleted)
//   readonly          optional: in/ names made read-only before the run
// Every in/ file that neither expected/files nor expected/absent lists must be
// unchanged.
//
// On success the temporary directory is removed; on a mismatch it is kept and
// its path printed. --draft writes what the program actually produced (console,
// status and every file it created or changed) into <out-dir>, as a starting
// point that is checked by hand before it becomes an expectation.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kTimeoutSeconds = 60;
constexpr std::size_t kContextBytes = 32;

struct SetupError {
  std::string message;
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SetupError{"cannot read " + path.string()};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw SetupError{"cannot write " + path.string()};
}

// Lines of a list file; the final line end is optional. With skip_empty, blank
// lines are dropped (name lists); without it every line counts (arguments).
std::vector<std::string> read_lines(const fs::path& path, bool skip_empty) {
  std::string text = read_file(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!skip_empty || !line.empty()) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Regular files below root, as paths relative to it, skipping ".keep".
std::vector<fs::path> files_below(const fs::path& root) {
  std::vector<fs::path> files;
  if (!fs::is_directory(root)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().filename() == ".keep") continue;
    files.push_back(fs::relative(entry.path(), root));
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The input files of a case by their names in the working directory: the
// files below in/, and the files that "shared-inputs" names (one path a line,
// relative to the case folder, taken under their own file names), so that a
// case can run the shipped templates and examples as they are shipped.
std::map<fs::path, fs::path> input_files(const fs::path& case_dir) {
  std::map<fs::path, fs::path> inputs;
  for (const fs::path& rel : files_below(case_dir / "in")) inputs[rel] = case_dir / "in" / rel;
  if (fs::exists(case_dir / "shared-inputs")) {
    for (const std::string& line : read_lines(case_dir / "shared-inputs", true)) {
      fs::path source = (case_dir / line).lexically_normal();
      if (!fs::is_regular_file(source))
        throw SetupError{"shared input not found: " + source.string()};
      inputs[source.filename()] = source;
    }
  }
  return inputs;
}

// Takes the write permission from the files that "readonly" names, as a user
// protects a file.
void make_read_only(const fs::path& case_dir, const fs::path& work) {
  if (!fs::exists(case_dir / "readonly")) return;
  for (const std::string& name : read_lines(case_dir / "readonly", true)) {
    std::error_code ec;
    fs::permissions(work / name,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove, ec);
    if (ec) throw SetupError{"cannot make " + name + " read-only: " + ec.message()};
  }
}

// Copies the inputs into work, with the folders of in/ (".keep" files only
// hold a folder open).
void copy_inputs(const fs::path& case_dir, const fs::path& work) {
  const fs::path in_dir = case_dir / "in";
  if (fs::is_directory(in_dir)) {
    for (const auto& entry : fs::recursive_directory_iterator(in_dir)) {
      if (entry.is_directory()) fs::create_directories(work / fs::relative(entry.path(), in_dir));
    }
  }
  for (const auto& [rel, source] : input_files(case_dir)) {
    fs::create_directories((work / rel).parent_path());
    fs::copy_file(source, work / rel, fs::copy_options::overwrite_existing);
  }
}

std::string escape_byte(unsigned char c) {
  switch (c) {
    case '\r': return "\\r";
    case '\n': return "\\n";
    case '\t': return "\\t";
    case '\\': return "\\\\";
    case '"': return "\\\"";
    default: break;
  }
  if (c >= 32 && c < 127) return std::string(1, static_cast<char>(c));
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\x%02X", c);
  return buf;
}

std::string escape(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) out += escape_byte(c);
  return out;
}

std::string describe_byte(const std::string& text, std::size_t offset) {
  if (offset >= text.size()) return "end of file";
  return std::string("'").append(escape_byte(static_cast<unsigned char>(text[offset]))).append("'");
}

// The text around offset: up to kContextBytes before it, then a "|" outside
// the quotes, then up to kContextBytes from it on.
std::string context(const std::string& text, std::size_t offset) {
  std::size_t from = offset > kContextBytes ? offset - kContextBytes : 0;
  std::size_t at = std::min(offset, text.size());
  std::string before = text.substr(from, at - from);
  std::string after = at < text.size() ? text.substr(at, kContextBytes) : "";
  return std::string(from > 0 ? "..." : "") + "\"" + escape(before) + "\" | \"" + escape(after) +
         "\"" + (at + kContextBytes < text.size() ? "..." : "");
}

// Empty when equal; otherwise a report of the first differing byte.
std::string compare_bytes(const std::string& what, const std::string& expected,
                          const std::string& actual) {
  if (expected == actual) return "";
  std::size_t offset = 0;
  while (offset < expected.size() && offset < actual.size() && expected[offset] == actual[offset]) {
    ++offset;
  }
  std::size_t line = 1, line_start = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (expected[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  std::ostringstream out;
  out << what << ": first difference at byte offset " << offset << " (line " << line << ", column "
      << (offset - line_start + 1) << ")\n"
      << "  expected byte " << describe_byte(expected, offset) << ", actual byte "
      << describe_byte(actual, offset) << "; sizes: expected " << expected.size() << ", actual "
      << actual.size() << "\n"
      << "  expected: " << context(expected, offset) << "\n"
      << "  actual:   " << context(actual, offset) << "\n";
  return out.str();
}

struct RunResult {
  std::string console;
  std::string errors;  // standard error, shown on a mismatch only
  std::string status;  // "0".."255", or "signal N" / "timeout"
};

// The runner's environment less the variables that would change a case, with
// the case's own settings added.
std::vector<std::string> case_environment(const std::vector<std::string>& settings) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string_view text = *entry;
    if (text.rfind("GITHUB_ACTIONS=", 0) == 0 || text.rfind("VOREL2_TEMPLATES=", 0) == 0) continue;
    env.emplace_back(text);
  }
  env.insert(env.end(), settings.begin(), settings.end());
  return env;
}

struct Options {
  std::vector<std::string> emulator;  // empty: the program runs by itself
  std::string platform;               // empty: expected/ only
};

// Runs program with args and the case's settings in work, stdin from
// /dev/null, stdout captured through a pipe and stderr into stderr_path.
RunResult run_program(const Options& options, const fs::path& program,
                      const std::vector<std::string>& args,
                      const std::vector<std::string>& settings, const fs::path& work,
                      const fs::path& stderr_path) {
  int out_pipe[2];
  if (pipe(out_pipe) != 0) throw SetupError{std::string("pipe: ") + std::strerror(errno)};
  std::vector<std::string> argv_text = options.emulator;
  argv_text.push_back(program.string());
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : argv_text) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text = case_environment(settings);
  std::vector<char*> envp;
  for (std::string& entry : env_text) envp.push_back(entry.data());
  envp.push_back(nullptr);

  pid_t pid = fork();
  if (pid < 0) throw SetupError{std::string("fork: ") + std::strerror(errno)};
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY);
    int err = open(stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || err < 0 || chdir(work.c_str()) != 0 || dup2(in, 0) < 0 ||
        dup2(out_pipe[1], 1) < 0 || dup2(err, 2) < 0) {
      _exit(127);
    }
    close(out_pipe[0]);
    close(out_pipe[1]);
    // The PATH finds an emulator given by its name.
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(out_pipe[1]);

  RunResult result;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kTimeoutSeconds);
  bool timed_out = false;
  char buf[65536];
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timed_out = true;
      break;
    }
    pollfd pfd{out_pipe[0], POLLIN, 0};
    int ready = poll(&pfd, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) continue;
    ssize_t n = read(out_pipe[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    result.console.append(buf, static_cast<std::size_t>(n));
  }
  close(out_pipe[0]);
  if (timed_out) kill(pid, SIGKILL);
  // A program that closed its output can still hang; the deadline holds for
  // its exit too.
  int wstatus = 0;
  for (;;) {
    pid_t done = waitpid(pid, &wstatus, timed_out ? 0 : WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR)
      throw SetupError{std::string("waitpid: ") + std::strerror(errno)};
    if (!timed_out && std::chrono::steady_clock::now() >= deadline) {
      timed_out = true;
      kill(pid, SIGKILL);
      continue;
    }
    if (done == 0) usleep(2000);
  }
  if (timed_out) {
    result.status = "timeout after " + std::to_string(kTimeoutSeconds) + " s";
  } else if (WIFEXITED(wstatus)) {
    result.status = std::to_string(WEXITSTATUS(wstatus));
  } else {
    result.status = "signal " + std::to_string(WTERMSIG(wstatus));
  }
  std::error_code ec;
  if (fs::exists(stderr_path, ec)) result.errors = read_file(stderr_path);
  return result;
}

struct Workspace {
  fs::path base;  // holds work/ and the captured standard error
  fs::path work;
};

Workspace make_workspace(const fs::path& case_dir) {
  std::string pattern =
      (fs::temp_directory_path() / ("vorel2-golden-" + case_dir.filename().string() + "-XXXXXX"))
          .string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (mkdtemp(buf.data()) == nullptr) {
    throw SetupError{"mkdtemp " + pattern + ": " + std::strerror(errno)};
  }
  Workspace ws{fs::path(buf.data()), fs::path(buf.data()) / "work"};
  fs::create_directory(ws.work);
  return ws;
}

RunResult run_case(const Options& options, const fs::path& program, const fs::path& case_dir,
                   const Workspace& ws) {
  if (!fs::is_regular_file(case_dir / "args")) {
    throw SetupError{"missing " + (case_dir / "args").string()};
  }
  std::vector<std::string> args = read_lines(case_dir / "args", false);
  std::vector<std::string> settings;
  if (fs::exists(case_dir / "env")) settings = read_lines(case_dir / "env", true);
  copy_inputs(case_dir, ws.work);
  make_read_only(case_dir, ws.work);
  return run_program(options, program, args, settings, ws.work, ws.base / "stderr");
}

// The expectations of the case on the program's platform.
fs::path expected_dir(const Options& options, const fs::path& case_dir) {
  if (!options.platform.empty()) {
    fs::path own = case_dir / ("expected-" + options.platform);
    if (fs::is_directory(own)) return own;
  }
  return case_dir / "expected";
}

// Every problem found, in the order: console, standard error, status, files,
// exists, absent, unchanged inputs.
std::vector<std::string> check_case(const fs::path& case_dir, const fs::path& expected,
                                    const Workspace& ws, const RunResult& result) {
  std::vector<std::string> problems;

  if (!fs::is_regular_file(expected / "console")) {
    problems.push_back("missing " + (expected / "console").string() + "\n");
  } else if (std::string d =
                 compare_bytes("console", read_file(expected / "console"), result.console);
             !d.empty()) {
    problems.push_back(d);
  }
  if (fs::is_regular_file(expected / "stderr")) {
    if (std::string d = compare_bytes("stderr", read_file(expected / "stderr"), result.errors);
        !d.empty()) {
      problems.push_back(d);
    }
  }

  if (!fs::is_regular_file(expected / "status")) {
    problems.push_back("missing " + (expected / "status").string() + "\n");
  } else {
    std::string want = read_file(expected / "status");
    while (!want.empty() && (want.back() == '\n' || want.back() == ' ')) want.pop_back();
    if (want != result.status) {
      problems.push_back("status: expected " + want + ", actual " + result.status + "\n");
    }
  }

  std::set<fs::path> listed;
  for (const fs::path& rel : files_below(expected / "files")) {
    listed.insert(rel.lexically_normal());
    fs::path actual = ws.work / rel;
    if (!fs::is_regular_file(actual)) {
      problems.push_back(rel.string() + ": expected file is missing\n");
    } else if (std::string d = compare_bytes(rel.string(), read_file(expected / "files" / rel),
                                             read_file(actual));
               !d.empty()) {
      problems.push_back(d);
    }
  }

  std::error_code ec;
  if (fs::exists(expected / "exists")) {
    for (const std::string& name : read_lines(expected / "exists", true)) {
      if (!fs::exists(fs::symlink_status(ws.work / name, ec))) {
        problems.push_back(name + ": should exist but does not\n");
      }
    }
  }
  if (fs::exists(expected / "absent")) {
    for (const std::string& name : read_lines(expected / "absent", true)) {
      // An input that the run is expected to remove is checked here only.
      listed.insert(fs::path(name).lexically_normal());
      if (fs::exists(fs::symlink_status(ws.work / name, ec))) {
        problems.push_back(name + ": should not exist but does\n");
      }
    }
  }

  for (const auto& [rel, source] : input_files(case_dir)) {
    if (listed.count(rel.lexically_normal()) != 0) continue;
    fs::path actual = ws.work / rel;
    if (!fs::is_regular_file(actual)) {
      problems.push_back(rel.string() + ": input file was removed\n");
    } else if (std::string d = compare_bytes(rel.string() + " (input, must be unchanged)",
                                             read_file(source), read_file(actual));
               !d.empty()) {
      problems.push_back(d);
    }
  }
  return problems;
}

// Writes console, status and every file that the run created or changed.
void write_draft(const fs::path& case_dir, const Workspace& ws, const RunResult& result,
                 const fs::path& out_dir) {
  write_file(out_dir / "console", result.console);
  write_file(out_dir / "status", result.status + "\n");
  if (!result.errors.empty()) write_file(out_dir / "stderr", result.errors);
  std::map<fs::path, std::string> inputs;
  for (const auto& [rel, source] : input_files(case_dir)) inputs[rel] = read_file(source);
  for (const fs::path& rel : files_below(ws.work)) {
    std::string bytes = read_file(ws.work / rel);
    auto input = inputs.find(rel);
    if (input != inputs.end() && input->second == bytes) continue;
    write_file(out_dir / "files" / rel, bytes);
    std::cout << "draft: files/" << rel.string() << " (" << bytes.size() << " bytes)\n";
  }
  for (const auto& [rel, bytes] : inputs) {
    if (!fs::exists(ws.work / rel))
      std::cout << "draft: input " << rel.string() << " was removed\n";
  }
  std::cout << "draft: status " << result.status << ", console " << result.console.size()
            << " bytes, written to " << out_dir.string() << "\n"
            << "draft: check every line by hand before it becomes an expectation\n";
}

int usage() {
  std::cerr
      << "usage: golden_runner [--emulator <program>] [--platform <name>] <vorel2> <case-dir>\n"
         "       golden_runner [options] --draft <vorel2> <case-dir> <out-dir>\n";
  return 2;
}

// Takes the options from the front of args; false on a malformed one.
bool take_options(std::vector<std::string>& args, Options& options, bool& draft) {
  while (!args.empty() && args[0].rfind("--", 0) == 0) {
    std::string option = args[0];
    args.erase(args.begin());
    if (option == "--draft") {
      draft = true;
      continue;
    }
    if (args.empty()) return false;
    if (option == "--emulator") {
      options.emulator.push_back(args[0]);
    } else if (option == "--platform") {
      options.platform = args[0];
    } else {
      return false;
    }
    args.erase(args.begin());
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Options options;
  bool draft = false;
  if (!take_options(args, options, draft)) return usage();
  if (args.size() != (draft ? 3u : 2u)) return usage();

  try {
    fs::path program = fs::absolute(args[0]);
    fs::path case_dir = fs::absolute(args[1]);
    if (!fs::is_regular_file(program)) throw SetupError{"no program at " + program.string()};
    if (!fs::is_directory(case_dir)) throw SetupError{"no case folder at " + case_dir.string()};

    Workspace ws = make_workspace(case_dir);
    RunResult result = run_case(options, program, case_dir, ws);

    if (draft) {
      write_draft(case_dir, ws, result, fs::absolute(args[2]));
      fs::remove_all(ws.base);
      return 0;
    }

    std::vector<std::string> problems =
        check_case(case_dir, expected_dir(options, case_dir), ws, result);
    if (problems.empty()) {
      fs::remove_all(ws.base);
      return 0;
    }
    std::cout << "golden case " << case_dir.filename().string() << " FAILED\n";
    for (const std::string& p : problems) std::cout << p;
    if (!result.errors.empty()) {
      std::cout << "standard error of the run:\n" << result.errors;
      if (result.errors.back() != '\n') std::cout << "\n";
    }
    std::cout << "working directory kept: " << ws.work.string() << "\n";
    return 1;
  } catch (const SetupError& e) {
    std::cerr << "golden_runner: " << e.message << "\n";
    return 2;
  } catch (const fs::filesystem_error& e) {
    std::cerr << "golden_runner: " << e.what() << "\n";
    return 2;
  }
}
