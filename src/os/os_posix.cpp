// The OS layer on POSIX systems.
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include "os/os.h"

namespace vorel2::os {
namespace {

// Maps an operating-system error to the run's fatal code. `opening` tells a
// refusal at open or delete from a failure of the data transfer.
FatalCode fatal_code_for(int err, bool opening) {
  switch (err) {
    case ENOENT: return FatalCode::kFileNotFound;
    case ENOTDIR: return FatalCode::kPathNotFound;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return FatalCode::kBadFileName;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
    case EBUSY: return FatalCode::kPathFileAccessError;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return FatalCode::kDiskFull;
    case EIO: return FatalCode::kDeviceIoError;
    case EMFILE:
    case ENFILE: return FatalCode::kTooManyFiles;
    case ENOMEM: return FatalCode::kOutOfMemory;
    default: return opening ? FatalCode::kPathFileAccessError : FatalCode::kDeviceIoError;
  }
}

// The refusal `err` as it is thrown: its code, the system's words, and for
// a pipe whose reader has gone what that means to the program.
[[noreturn]] void fail(int err, bool opening) {
  StopCause cause = err == EPIPE ? StopCause::kClosedOutput : StopCause::kNone;
  throw FatalError{fatal_code_for(err, opening), "", std::strerror(err), cause};
}

// The one flag of the process that a signal handler sets: the number of the
// signal that came, 0 while none has.
volatile std::sig_atomic_t g_signal = 0;

extern "C" void note_signal(int number) { g_signal = number; }

std::string parent_directory(const std::string& name) {
  auto slash = name.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return name.substr(0, slash);
}

// A missing file is "file not found" only where its directory exists;
// otherwise the path itself is wrong.
[[noreturn]] void fail_open(const std::string& name, int err) {
  if (err == ENOENT && !is_directory(parent_directory(name))) {
    throw FatalError{FatalCode::kPathNotFound, "", std::strerror(err)};
  }
  fail(err, true);
}

int descriptor(FileHandle file) { return static_cast<int>(file.value); }

FileHandle open_file(const std::string& name, int flags) {
  int fd;
  for (;;) {
    fd = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EINTR) break;
    check_interrupt();
  }
  if (fd < 0) fail_open(name, errno);
  return FileHandle{fd};
}

// The descriptor that /dev/stdout, /dev/stderr, /dev/fd/N or
// /proc/self/fd/N names; -1 for any other name. Such an output is written
// through the descriptor the process already has: opened anew, a pipe whose
// reader has gone would hold the run forever, and a file would be emptied
// of what an appending shell put there.
int named_descriptor(const std::string& name) {
  if (name == "/dev/stdout") return STDOUT_FILENO;
  if (name == "/dev/stderr") return STDERR_FILENO;
  for (std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
    int fd = 0;
    for (char c : std::string_view(name).substr(prefix.size())) {
      if (c < '0' || c > '9' || fd > 100000) return -1;
      fd = fd * 10 + (c - '0');
    }
    return fd;
  }
  return -1;
}

// True for a name in /dev or /proc, or a link that points there (for a
// name that may be a link).
bool names_an_open_file(const std::string& name, bool may_be_link) {
  auto is_special = [](std::string_view path) {
    return path.starts_with("/dev/") || path.starts_with("/proc/");
  };
  if (is_special(name)) return true;
  if (!may_be_link) return false;
  char link[4096];
  ssize_t length = ::readlink(name.c_str(), link, sizeof link);
  return length > 0 && is_special(std::string_view(link, static_cast<std::size_t>(length)));
}

// 64 bits from the system's source of randomness; from the library's when
// that has none to give yet.
std::uint64_t random_bits() {
  std::uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof bits))
    return bits;
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// A name in the folder of `target` that no other run picks: the target's
// own name, hidden, with 64 random bits (a call of the system's: the
// library's random_device asks the processor what it has first, which
// costs more in a virtual machine than the call).
std::string temporary_name_beside(const std::string& target) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::size_t slash = target.find_last_of('/');
  std::string name = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  // Cut short so that the name stays within what a folder takes.
  name += '.';
  name.append(target, slash == std::string::npos ? 0 : slash + 1, 64);
  name += '.';
  std::uint64_t bits = random_bits();
  for (int i = 0; i < 16; ++i, bits >>= 4) name += kHex[bits & 15];
  name += ".tmp";
  return name;
}

}  // namespace

FileHandle standard_input() { return FileHandle{STDIN_FILENO}; }
FileHandle standard_output() { return FileHandle{STDOUT_FILENO}; }
FileHandle standard_error() { return FileHandle{STDERR_FILENO}; }

FileHandle open_for_reading(const std::string& name) {
  FileHandle file = open_file(name, O_RDONLY);
  struct stat st;
  if (::fstat(descriptor(file), &st) == 0 && S_ISDIR(st.st_mode)) {
    close_quietly(file);
    fail(EISDIR, true);
  }
  return file;
}

FileHandle open_for_writing(const std::string& name) {
  return open_file(name, O_WRONLY | O_CREAT | O_TRUNC);
}

WholeFile create_whole_file(const std::string& target) {
  if (int named = named_descriptor(target); named >= 0) {
    int fd = ::fcntl(named, F_DUPFD_CLOEXEC, 0);
    if (fd >= 0) return WholeFile{FileHandle{fd}, target, ""};
  }
  struct stat st;
  // Nothing of that name at all, not even a link, as for the outputs of a
  // run that removed its old ones: one call tells.
  const bool nothing_there = ::lstat(target.c_str(), &st) != 0 && errno == ENOENT;
  bool replaces = !nothing_there && ::stat(target.c_str(), &st) == 0;
  if (replaces && S_ISDIR(st.st_mode)) fail(EISDIR, true);
  // A device, a pipe, and a file reached through the process's own file
  // names (/dev/stdout, /proc/self/fd/1): the file the user means is the one
  // already open there, which a rename would never reach.
  if ((replaces && !S_ISREG(st.st_mode)) || names_an_open_file(target, !nothing_there)) {
    return WholeFile{open_file(target, O_WRONLY | O_CREAT | O_TRUNC), target, ""};
  }
  // Through a link the file it points to is replaced, the link stays.
  std::string file = target;
  if (replaces) {
    if (char* real = ::realpath(target.c_str(), nullptr)) {
      file = real;
      std::free(real);
    }
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temporary = temporary_name_beside(file);
    // O_EXCL: a file or a link of this name already there is an error,
    // never a file to write into.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EINTR) check_interrupt();
    if (fd < 0 && (errno == EEXIST || errno == EINTR)) continue;
    if (fd < 0) fail_open(target, errno);
    if (replaces) ::fchmod(fd, st.st_mode & 07777);
    return WholeFile{FileHandle{fd}, file, temporary};
  }
  fail(EEXIST, true);
}

void commit_whole_file(WholeFile& output) {
  FileHandle file = output.file;
  output.file = FileHandle{};
  try {
    close(file);
    // A run that a signal has stopped puts nothing in place, however far
    // its output has come.
    check_interrupt();
  } catch (const FatalError&) {
    discard_whole_file(output);
    throw;
  }
  if (output.temporary.empty()) return;
  if (::rename(output.temporary.c_str(), output.target.c_str()) != 0) {
    int err = errno;  // before the clean-up, which may set errno anew
    discard_whole_file(output);
    fail(err, true);
  }
  output.temporary.clear();
}

void discard_whole_file(WholeFile& output) noexcept {
  if (output.file.is_open()) close_quietly(output.file);
  output.file = FileHandle{};
  if (!output.temporary.empty()) ::unlink(output.temporary.c_str());
  output.temporary.clear();
}

std::size_t read(FileHandle file, char* into, std::size_t capacity) {
  check_interrupt();
  for (;;) {
    ssize_t n = ::read(descriptor(file), into, capacity);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) fail(errno, false);
    check_interrupt();
  }
}

bool seek(FileHandle file, std::uint64_t offset) {
  if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) return false;
  return ::lseek(descriptor(file), static_cast<off_t>(offset), SEEK_SET) != static_cast<off_t>(-1);
}

void write(FileHandle file, std::string_view bytes) {
  check_interrupt();
  while (!bytes.empty()) {
    ssize_t n = ::write(descriptor(file), bytes.data(), bytes.size());
    if (n < 0) {
      if (errno != EINTR) fail(errno, false);
      check_interrupt();
      continue;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void close(FileHandle file) {
  // After EINTR the descriptor is gone on Linux; retrying could close another.
  if (::close(descriptor(file)) != 0 && errno != EINTR) fail(errno, false);
}

void close_quietly(FileHandle file) noexcept { ::close(descriptor(file)); }

bool is_terminal(FileHandle file) { return ::isatty(descriptor(file)) == 1; }

void clear_terminal(FileHandle file) {
  if (is_terminal(file)) write(file, "\x1b[2J\x1b[H");
}

bool delete_file(const std::string& name) {
  if (::unlink(name.c_str()) == 0) return true;
  int err = errno;
  if (err == ENOENT) return false;
  fail(err, true);
}

std::optional<FileId> file_id(const std::string& name) {
  struct stat st;
  if (::stat(name.c_str(), &st) != 0) return std::nullopt;
  return FileId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

bool same_file(const std::string& a, const std::string& b) {
  std::optional<FileId> id = file_id(a);
  return id && id == file_id(b);
}

bool is_directory(const std::string& name) {
  struct stat st;
  return ::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

// A file size limit must give an error from write(), not a silent kill by
// SIGXFSZ; a closed pipe the same, not a kill by SIGPIPE.
void prepare_process() {
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
}

// Without SA_RESTART: a read that waits on a terminal or a pipe returns
// EINTR, and the run stops there instead of waiting on.
void catch_interrupts() {
  struct sigaction action {};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);
}

void check_interrupt() {
  int number = g_signal;
  if (number == 0) return;
  throw FatalError{FatalCode::kInternalError, "", std::strerror(EINTR),
                   number == SIGTERM ? StopCause::kTermination : StopCause::kInterrupt};
}

std::string executable_path() {
  // Linux names the program's file here; elsewhere the caller falls back on
  // what it was started as.
  char path[4096];
  ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) return "";
  return std::string(path, static_cast<std::size_t>(length));
}

std::optional<std::string> environment_variable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace vorel2::os
