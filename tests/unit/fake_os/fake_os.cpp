// The OS layer of os.h on the C++ standard library, for tests. It keeps the
// name of every open file, so that a planned failure finds its file.
#include "fake_os/fake_os.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <system_error>

#include "os/os.h"

namespace vorel2 {
namespace {

namespace fs = std::filesystem;

// The name is kept exactly as the caller passed it to open, because close looks it up by plain
// string comparison among the planned failures.
struct OpenFile {
  std::string name;
  // Planned failures apply only to files opened for writing, so reading back a file of the same
  // name still closes normally.
  bool writing;
};

// The double's state lives for the whole test program: the OS layer it
// stands for has no object to keep it in.
struct FakeState {
  // An entry lives from open_file until close or close_quietly; the standard streams are never
  // entered by standard_output or standard_error.
  std::map<std::FILE*, OpenFile> open_files;
  // A plan is not used up when it strikes: it holds for each later close of that name until reset.
  std::map<std::string, FatalCode> close_failures;
};

FakeState& state() {
  static FakeState the_state;
  return the_state;
}

std::FILE* stream(os::FileHandle file) { return reinterpret_cast<std::FILE*>(file.value); }

os::FileHandle handle(std::FILE* f) { return os::FileHandle{reinterpret_cast<std::intptr_t>(f)}; }

// The directory checks come before fopen because its null result alone could not tell a missing
// parent folder from other failures, and some platforms let a directory be opened for reading.
os::FileHandle open_file(const std::string& name, const char* mode, bool writing) {
  std::error_code ec;
  fs::path parent = fs::path(name).parent_path();
  if (!parent.empty() && !fs::is_directory(parent, ec)) {
    throw FatalError{FatalCode::kPathNotFound};
  }
  if (fs::is_directory(name, ec)) throw FatalError{FatalCode::kPathFileAccessError};
  std::FILE* f = std::fopen(name.c_str(), mode);
  if (f == nullptr) {
    // Only a failed read of a name that does not exist counts as not found; a failed open for
    // writing is an access error either way.
    throw FatalError{fs::exists(name, ec) || writing ? FatalCode::kPathFileAccessError
                                                     : FatalCode::kFileNotFound};
  }
  state().open_files[f] = OpenFile{name, writing};
  return handle(f);
}

}  // namespace

void fake_os::fail_close_of(const std::string& name, FatalCode code) {
  state().close_failures[name] = code;
}

// Open files stay registered, so a reset in mid-run does not lose their names.
void fake_os::reset() { state().close_failures.clear(); }

namespace os {

FileHandle standard_output() { return handle(stdout); }
FileHandle standard_error() { return handle(stderr); }
FileHandle standard_input() { return handle(stdin); }

FileHandle open_for_reading(const std::string& name) { return open_file(name, "rb", false); }

FileHandle open_for_writing(const std::string& name) { return open_file(name, "wb", true); }

std::size_t read(FileHandle file, char* into, std::size_t capacity) {
  std::size_t n = std::fread(into, 1, capacity, stream(file));
  // An error after some bytes were read is not reported yet: those bytes are returned first. Zero
  // without an error means end of file.
  if (n == 0 && std::ferror(stream(file))) throw FatalError{FatalCode::kDeviceIoError};
  return n;
}

bool seek(FileHandle file, std::uint64_t offset) {
  return std::fseek(stream(file), static_cast<long>(offset), SEEK_SET) == 0;
}

void write(FileHandle file, std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream(file)) != bytes.size()) {
    throw FatalError{FatalCode::kDeviceIoError};
  }
}

void close(FileHandle file) {
  OpenFile closed = state().open_files[stream(file)];
  state().open_files.erase(stream(file));
  // The stream is really closed before a planned failure is thrown, so nothing leaks and the
  // written data is flushed.
  bool failed = std::fclose(stream(file)) != 0;
  auto planned = state().close_failures.find(closed.name);
  if (closed.writing && planned != state().close_failures.end()) {
    throw FatalError{planned->second};
  }
  if (failed) throw FatalError{FatalCode::kDeviceIoError};
}

// Ignores both planned and real failures, since it must not throw.
void close_quietly(FileHandle file) noexcept {
  state().open_files.erase(stream(file));
  std::fclose(stream(file));
}

bool is_terminal(FileHandle) { return false; }
void clear_terminal(FileHandle) {}

bool delete_file(const std::string& name) {
  std::error_code ec;
  // A missing file sets no error and gives false.
  bool removed = fs::remove(name, ec);
  if (ec) throw FatalError{FatalCode::kPathFileAccessError};
  return removed;
}

// The double tells files apart by their canonical paths, which is enough
// for tests without hard links.
std::optional<FileId> file_id(const std::string& name) {
  std::error_code ec;
  fs::path path = fs::canonical(name, ec);
  if (ec) return std::nullopt;
  return FileId{0, std::hash<std::string>{}(path.string())};
}

bool same_file(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

bool is_directory(const std::string& name) {
  std::error_code ec;
  return fs::is_directory(name, ec);
}

// The double writes an output whole under a name of its own beside it,
// with none of the real layer's care for links and devices.
WholeFile create_whole_file(const std::string& target) {
  std::string temporary = target + ".fake-tmp";
  return WholeFile{open_file(temporary, "wb", true), target, temporary};
}

void commit_whole_file(WholeFile& output) {
  FileHandle file = output.file;
  output.file = FileHandle{};
  try {
    close(file);
  } catch (const FatalError&) {
    discard_whole_file(output);
    throw;
  }
  std::error_code ec;
  fs::rename(output.temporary, output.target, ec);
  if (ec) {
    discard_whole_file(output);
    throw FatalError{FatalCode::kPathFileAccessError};
  }
  output.temporary.clear();
}

void discard_whole_file(WholeFile& output) noexcept {
  if (output.file.is_open()) close_quietly(output.file);
  output.file = FileHandle{};
  std::error_code ec;
  if (!output.temporary.empty()) fs::remove(output.temporary, ec);
  output.temporary.clear();
}

void prepare_process() {}

void catch_interrupts() {}
void check_interrupt() {}

std::string executable_path() { return ""; }

std::vector<std::string> arguments(int argc, char** argv) {
  // With argc 0 the min keeps the range empty instead of starting past its end.
  return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

}  // namespace os
}  // namespace vorel2
