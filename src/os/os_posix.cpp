// The OS layer on POSIX systems.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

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

std::string parent_directory(const std::string& name) {
  auto slash = name.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return name.substr(0, slash);
}

// A missing file is "file not found" only where its directory exists;
// otherwise the path itself is wrong.
FatalCode open_failure_code(const std::string& name, int err) {
  if (err == ENOENT && !is_directory(parent_directory(name))) return FatalCode::kPathNotFound;
  return fatal_code_for(err, true);
}

int descriptor(FileHandle file) { return static_cast<int>(file.value); }

FileHandle open_file(const std::string& name, int flags) {
  int fd;
  do {
    fd = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw FatalError{open_failure_code(name, errno)};
  return FileHandle{fd};
}

}  // namespace

FileHandle standard_output() { return FileHandle{STDOUT_FILENO}; }
FileHandle standard_error() { return FileHandle{STDERR_FILENO}; }
FileHandle standard_input() { return FileHandle{STDIN_FILENO}; }

bool input_waiting(FileHandle file) {
  pollfd p{};
  p.fd = descriptor(file);
  p.events = POLLIN;
  int ready = 0;
  do {
    ready = ::poll(&p, 1, 0);
  } while (ready < 0 && errno == EINTR);
  return ready != 0;  // an error, too, is for the read to report
}

FileHandle open_for_reading(const std::string& name) {
  FileHandle file = open_file(name, O_RDONLY);
  struct stat st;
  if (::fstat(descriptor(file), &st) == 0 && S_ISDIR(st.st_mode)) {
    close_quietly(file);
    throw FatalError{FatalCode::kPathFileAccessError};
  }
  return file;
}

FileHandle open_for_writing(const std::string& name) {
  return open_file(name, O_WRONLY | O_CREAT | O_TRUNC);
}

std::size_t read(FileHandle file, char* into, std::size_t capacity) {
  for (;;) {
    ssize_t n = ::read(descriptor(file), into, capacity);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) throw FatalError{fatal_code_for(errno, false)};
  }
}

void write(FileHandle file, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(descriptor(file), bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FatalError{fatal_code_for(errno, false)};
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void close(FileHandle file) {
  // After EINTR the descriptor is gone on Linux; retrying could close another.
  if (::close(descriptor(file)) != 0 && errno != EINTR) {
    throw FatalError{fatal_code_for(errno, false)};
  }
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
  throw FatalError{fatal_code_for(err, true)};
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
// SIGXFSZ.
void prepare_process() { std::signal(SIGXFSZ, SIG_IGN); }

void report_closed_pipes() { std::signal(SIGPIPE, SIG_IGN); }

std::string executable_path() {
  // Linux names the program's file here; elsewhere the caller falls back on
  // what it was started as.
  char path[4096];
  ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) return "";
  return std::string(path, static_cast<std::size_t>(length));
}

}  // namespace vorel2::os
