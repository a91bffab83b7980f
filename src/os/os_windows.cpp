// The OS layer on Windows, through the wide-character Win32 API. Names are
// UTF-8 on the outside and UTF-16 for the system; files are used as raw
// handles, so every byte is written as given (no text-mode CR LF).
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
// windows.h first: shellapi.h needs its types.
#include <windows.h>
// clang-format off
#include <shellapi.h>
// clang-format on

#include <algorithm>
#include <array>
#include <csignal>
#include <random>
#include <string_view>

#include "os/os.h"

namespace vorel2::os {
namespace {

// Not named by every SDK's headers.
constexpr DWORD kErrorDiskQuotaExceeded = 1295;

// Maps a Windows error to the run's fatal code. `opening` tells a refusal at
// open or delete from a failure of the data transfer.
FatalCode fatal_code_for(DWORD err, bool opening) {
  switch (err) {
    case ERROR_FILE_NOT_FOUND: return FatalCode::kFileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return FatalCode::kPathNotFound;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
    case ERROR_INVALID_PARAMETER:
    case ERROR_NO_UNICODE_TRANSLATION: return FatalCode::kBadFileName;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_DELETE_PENDING:
    case ERROR_NETWORK_ACCESS_DENIED: return FatalCode::kPathFileAccessError;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case kErrorDiskQuotaExceeded:
    case ERROR_FILE_TOO_LARGE: return FatalCode::kDiskFull;
    case ERROR_TOO_MANY_OPEN_FILES: return FatalCode::kTooManyFiles;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return FatalCode::kOutOfMemory;
    case ERROR_NOT_READY: return FatalCode::kDiskNotReady;
    case ERROR_CRC:
    case ERROR_SEEK:
    case ERROR_SECTOR_NOT_FOUND: return FatalCode::kDiskMediaError;
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE: return FatalCode::kDeviceIoError;
    default: return opening ? FatalCode::kPathFileAccessError : FatalCode::kDeviceIoError;
  }
}

// The system's words for a refusal, as the POSIX layer gives them, so that
// a message reads alike on every system.
std::string reason_for(DWORD err) {
  switch (err) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return "No such file or directory";
    case ERROR_FILENAME_EXCED_RANGE: return "File name too long";
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_INVALID_PARAMETER:
    case ERROR_NO_UNICODE_TRANSLATION: return "Invalid argument";
    case ERROR_ACCESS_DENIED:
    case ERROR_LOCK_VIOLATION:
    case ERROR_DELETE_PENDING:
    case ERROR_NETWORK_ACCESS_DENIED: return "Permission denied";
    case ERROR_SHARING_VIOLATION: return "Device or resource busy";
    case ERROR_WRITE_PROTECT: return "Read-only file system";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return "No space left on device";
    case kErrorDiskQuotaExceeded: return "Disk quota exceeded";
    case ERROR_FILE_TOO_LARGE: return "File too large";
    case ERROR_TOO_MANY_OPEN_FILES: return "Too many open files";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return "Cannot allocate memory";
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return "File exists";
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA: return "Broken pipe";
    case ERROR_OPERATION_ABORTED: return "Interrupted system call";
    default: return "Input/output error (system error " + std::to_string(err) + ")";
  }
}

// The refusal `err` as it is thrown: its code, the system's words, and for
// a pipe whose reader has gone what that means to the program.
[[noreturn]] void fail(DWORD err, bool opening) {
  bool closed_pipe = err == ERROR_NO_DATA || err == ERROR_BROKEN_PIPE;
  StopCause cause = closed_pipe ? StopCause::kClosedOutput : StopCause::kNone;
  throw FatalError{fatal_code_for(err, opening), "", reason_for(err), cause};
}

// The one flag of the process that the console's control handler sets: the
// number of the signal it stands for, 0 while none has come.
volatile std::sig_atomic_t g_signal = 0;

BOOL WINAPI note_console_event(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT: g_signal = SIGINT; return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      g_signal = SIGTERM;
      // The system ends the process once this returns; the wait gives the
      // run the time to remove its files and exit by itself first.
      Sleep(4000);
      return TRUE;
    default: return FALSE;
  }
}

// The longest component that Windows file systems take, in UTF-16 units.
constexpr std::size_t kMaxComponent = 255;

bool is_separator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool is_ascii_letter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

// UTF-8 to UTF-16; a name that is no valid UTF-8 has no Windows form.
bool to_wide(std::string_view text, std::wstring& wide) {
  wide.clear();
  if (text.empty()) return true;
  int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                              static_cast<int>(text.size()), nullptr, 0);
  if (n <= 0) return false;
  wide.resize(static_cast<std::size_t>(n));
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                      wide.data(), n);
  return true;
}

std::string to_utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                              nullptr, nullptr);
  std::string text(static_cast<std::size_t>(std::max(n, 0)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), n,
                      nullptr, nullptr);
  return text;
}

// Where the components of a path begin: after a "\\?\" or "\\.\" prefix and
// a drive letter with its colon.
std::size_t components_start(std::wstring_view path) {
  std::size_t start = 0;
  if (path.size() >= 4 && is_separator(path[0]) && is_separator(path[1]) &&
      (path[2] == L'?' || path[2] == L'.') && is_separator(path[3])) {
    start = 4;
  }
  if (path.size() >= start + 2 && is_ascii_letter(path[start]) && path[start + 1] == L':') {
    start += 2;
  }
  return start;
}

// CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 (also with the
// superscript digits 1 to 3), CONIN$ and CONOUT$ name devices in every
// folder, in any case and with any extension: "aux.dvl" opens the serial
// port, not a file.
bool is_reserved_device_name(std::wstring_view component) {
  std::wstring_view stem = component.substr(0, component.find(L'.'));
  while (!stem.empty() && (stem.back() == L' ' || stem.back() == L'.')) stem.remove_suffix(1);
  std::wstring upper(stem);
  for (wchar_t& c : upper) {
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  }
  for (const wchar_t* name : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"}) {
    if (upper == name) return true;
  }
  if (upper.size() != 4) return false;
  std::wstring_view prefix = std::wstring_view(upper).substr(0, 3);
  if (prefix != L"COM" && prefix != L"LPT") return false;
  wchar_t digit = upper[3];
  return (digit >= L'1' && digit <= L'9') || digit == L'\u00B9' || digit == L'\u00B2' ||
         digit == L'\u00B3';
}

// A character that no Windows file name holds; ':' counts only outside the
// drive letter (elsewhere it names an alternate data stream).
bool is_forbidden_character(wchar_t c) {
  return c < 32 || c == L'<' || c == L'>' || c == L'"' || c == L'|' || c == L'?' || c == L'*' ||
         c == L':';
}

// The name checks that Windows itself does not answer reliably: some
// versions (and wine) give "not found" for an over-long name, and a device
// name opens the device.
bool is_acceptable_name(std::wstring_view path) {
  if (path.empty()) return false;
  std::size_t start = components_start(path);
  std::size_t component_begin = start;
  for (std::size_t i = start; i <= path.size(); ++i) {
    if (i < path.size() && !is_separator(path[i])) {
      if (is_forbidden_character(path[i])) return false;
      continue;
    }
    std::wstring_view component = path.substr(component_begin, i - component_begin);
    if (component.size() > kMaxComponent || is_reserved_device_name(component)) return false;
    component_begin = i + 1;
  }
  return true;
}

// The UTF-16 form of a name, or the bad-name condition.
std::wstring checked_wide_name(const std::string& name) {
  std::wstring wide;
  if (!to_wide(name, wide) || !is_acceptable_name(wide)) {
    throw FatalError{FatalCode::kBadFileName, "", "Invalid argument"};
  }
  return wide;
}

// The folder part of a path: everything before the last "\" or "/", with a
// drive letter or a root kept as they are ("C:", "C:\", "\").
std::wstring parent_directory(const std::wstring& path) {
  std::size_t start = components_start(path);
  std::size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos || slash < start) {
    return start > 0 ? path.substr(0, start) : L".";
  }
  if (slash == start) return path.substr(0, start + 1);
  return path.substr(0, slash);
}

bool is_directory_wide(const std::wstring& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Past MAX_PATH the system answers "not found" for a name it will never
// take; that is a bad name, not a missing file.
bool is_over_long_path(const std::wstring& path) {
  DWORD full = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  return full == 0 || full > MAX_PATH;
}

// A missing file is "file not found" only where its folder exists;
// otherwise the path itself is wrong.
[[noreturn]] void fail_open(const std::wstring& path, DWORD err) {
  if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) {
    if (is_over_long_path(path)) {
      throw FatalError{FatalCode::kBadFileName, "", reason_for(ERROR_FILENAME_EXCED_RANGE)};
    }
    if (!is_directory_wide(parent_directory(path))) {
      throw FatalError{FatalCode::kPathNotFound, "", reason_for(err)};
    }
  }
  fail(err, true);
}

HANDLE handle(FileHandle file) { return reinterpret_cast<HANDLE>(file.value); }

HANDLE open_wide(const std::wstring& path, DWORD access, DWORD disposition) {
  HANDLE h = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (h == INVALID_HANDLE_VALUE) fail_open(path, GetLastError());
  return h;
}

FileHandle open_file(const std::string& name, DWORD access, DWORD disposition) {
  HANDLE h = open_wide(checked_wide_name(name), access, disposition);
  // A name that slipped past the checks and still opened a device (a pipe, a
  // console) is no file either.
  if (GetFileType(h) != FILE_TYPE_DISK) {
    CloseHandle(h);
    throw FatalError{FatalCode::kBadFileName, "", reason_for(ERROR_INVALID_NAME)};
  }
  return FileHandle{reinterpret_cast<std::intptr_t>(h)};
}

// True when `path` names an existing file that is no file on a disk (a
// named pipe, a console): such a target is written in place.
bool is_device(const std::wstring& path) {
  HANDLE h = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  bool device = GetFileType(h) != FILE_TYPE_DISK;
  CloseHandle(h);
  return device;
}

// A name in the folder of `target` that no other run picks: the target's
// own name, hidden, with 64 random bits.
std::wstring temporary_name_beside(const std::wstring& target, std::mt19937_64& random) {
  static constexpr wchar_t kHex[] = L"0123456789abcdef";
  std::size_t start = components_start(target);
  std::size_t slash = target.find_last_of(L"\\/");
  std::size_t name_at = slash == std::wstring::npos || slash < start ? start : slash + 1;
  std::wstring name = target.substr(0, name_at);
  // Cut short so that the name stays within what a folder takes.
  name += L'.';
  name.append(target, name_at, 64);
  name += L'.';
  std::uint64_t bits = random();
  for (int i = 0; i < 16; ++i, bits >>= 4) name += kHex[bits & 15];
  name += L".tmp";
  return name;
}

bool is_console(HANDLE h) {
  DWORD mode;
  return GetFileType(h) == FILE_TYPE_CHAR && GetConsoleMode(h, &mode) != 0;
}

void write_bytes(HANDLE h, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(h, bytes.data(), chunk, &written, nullptr)) fail(GetLastError(), false);
    bytes.remove_prefix(written);
  }
}

void write_console_wide(HANDLE h, std::wstring_view text) {
  while (!text.empty()) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 14));
    DWORD written = 0;
    if (!WriteConsoleW(h, text.data(), chunk, &written, nullptr)) fail(GetLastError(), false);
    text.remove_prefix(written);
  }
}

// A console shows UTF-8 text as the characters it encodes, whatever its code
// page; a byte that is no part of UTF-8 (a source in a legacy code page)
// shows as the replacement character.
void write_console(HANDLE h, std::string_view bytes) {
  if (bytes.empty()) return;
  int n = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(std::max(n, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), n);
  write_console_wide(h, wide);
}

// The classic console buffer, cleared cell by cell where the console does
// not take escape sequences.
void clear_console_buffer(HANDLE h) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(h, &info)) return;
  DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  COORD home = {0, 0};
  DWORD done;
  FillConsoleOutputCharacterW(h, L' ', cells, home, &done);
  FillConsoleOutputAttribute(h, info.wAttributes, cells, home, &done);
  SetConsoleCursorPosition(h, home);
}

}  // namespace

// ReadFile on the handle reads bytes as they are: no CR LF translation.
FileHandle standard_input() {
  return FileHandle{reinterpret_cast<std::intptr_t>(GetStdHandle(STD_INPUT_HANDLE))};
}

FileHandle standard_output() {
  return FileHandle{reinterpret_cast<std::intptr_t>(GetStdHandle(STD_OUTPUT_HANDLE))};
}

FileHandle standard_error() {
  return FileHandle{reinterpret_cast<std::intptr_t>(GetStdHandle(STD_ERROR_HANDLE))};
}

FileHandle open_for_reading(const std::string& name) {
  // A folder is refused by CreateFileW itself (access denied), as it must be.
  return open_file(name, GENERIC_READ, OPEN_EXISTING);
}

FileHandle open_for_writing(const std::string& name) {
  return open_file(name, GENERIC_WRITE, CREATE_ALWAYS);
}

WholeFile create_whole_file(const std::string& target) {
  std::wstring path = checked_wide_name(target);
  if (is_directory_wide(path))
    throw FatalError{FatalCode::kPathFileAccessError, "", "Is a directory"};
  if (is_device(path)) {
    HANDLE h = open_wide(path, GENERIC_WRITE, OPEN_EXISTING);
    return WholeFile{FileHandle{reinterpret_cast<std::intptr_t>(h)}, target, ""};
  }
  std::random_device seed;
  std::mt19937_64 random((static_cast<std::uint64_t>(seed()) << 32) ^ seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::wstring temporary = temporary_name_beside(path, random);
    // CREATE_NEW: a file or a link of this name already there is an error,
    // never a file to write into.
    HANDLE h = CreateFileW(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
      return WholeFile{FileHandle{reinterpret_cast<std::intptr_t>(h)}, target, to_utf8(temporary)};
    }
    DWORD err = GetLastError();
    if (err != ERROR_FILE_EXISTS && err != ERROR_ALREADY_EXISTS) fail_open(path, err);
  }
  fail(ERROR_FILE_EXISTS, true);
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
  std::wstring from;
  std::wstring to;
  to_wide(output.temporary, from);
  to_wide(output.target, to);
  // Another program (or another run) that has the target open holds the
  // rename off for a moment.
  DWORD err = ERROR_SUCCESS;
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) {
      output.temporary.clear();
      return;
    }
    err = GetLastError();  // before the clean-up, which may set it anew
    if (err != ERROR_ACCESS_DENIED && err != ERROR_SHARING_VIOLATION) break;
    Sleep(10);
  }
  discard_whole_file(output);
  fail(err, true);
}

void discard_whole_file(WholeFile& output) noexcept {
  if (output.file.is_open()) close_quietly(output.file);
  output.file = FileHandle{};
  std::wstring path;
  if (!output.temporary.empty() && to_wide(output.temporary, path)) DeleteFileW(path.c_str());
  output.temporary.clear();
}

std::size_t read(FileHandle file, char* into, std::size_t capacity) {
  check_interrupt();
  DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(capacity, 1u << 30));
  DWORD got = 0;
  if (ReadFile(handle(file), into, chunk, &got, nullptr)) return got;
  DWORD err = GetLastError();
  if (err == ERROR_HANDLE_EOF || err == ERROR_BROKEN_PIPE) return 0;
  check_interrupt();
  fail(err, false);
}

bool seek(FileHandle file, std::uint64_t offset) {
  HANDLE h = handle(file);
  // A pipe or a console would take the call and mean nothing by it.
  if (GetFileType(h) != FILE_TYPE_DISK) return false;
  LARGE_INTEGER to;
  to.QuadPart = static_cast<LONGLONG>(offset);
  return SetFilePointerEx(h, to, nullptr, FILE_BEGIN) != 0;
}

void write(FileHandle file, std::string_view bytes) {
  check_interrupt();
  HANDLE h = handle(file);
  if (is_console(h)) {
    write_console(h, bytes);
  } else {
    write_bytes(h, bytes);
  }
}

void close(FileHandle file) {
  if (!CloseHandle(handle(file))) fail(GetLastError(), false);
}

void close_quietly(FileHandle file) noexcept { CloseHandle(handle(file)); }

bool is_terminal(FileHandle file) { return is_console(handle(file)); }

// Virtual-terminal processing is turned on only for the clearing and the
// console's mode is given back, since the console outlives this process.
void clear_terminal(FileHandle file) {
  HANDLE h = handle(file);
  DWORD mode;
  if (!GetConsoleMode(h, &mode)) return;
  if (SetConsoleMode(h, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
    write_console_wide(h, L"\x1b[2J\x1b[H");
    SetConsoleMode(h, mode);
  } else {
    clear_console_buffer(h);
  }
}

bool delete_file(const std::string& name) {
  std::wstring path = checked_wide_name(name);
  if (DeleteFileW(path.c_str())) return true;
  DWORD err = GetLastError();
  if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) {
    if (is_over_long_path(path)) {
      throw FatalError{FatalCode::kBadFileName, "", reason_for(ERROR_FILENAME_EXCED_RANGE)};
    }
    return false;
  }
  // A read-only file is refused here (access denied), and the run reports
  // it: an old output left in place would pass for this run's.
  fail(err, true);
}

namespace {

struct FileIdentity {
  DWORD volume = 0;
  DWORD index_high = 0;
  DWORD index_low = 0;
};

// The volume serial number and file index of an existing file; false when
// there is none (or the name is one that must never be opened).
bool file_identity(const std::string& name, FileIdentity& id) {
  std::wstring path;
  if (!to_wide(name, path) || !is_acceptable_name(path)) return false;
  // No access rights are asked for: the file's identity is readable even
  // when its content is locked by another program.
  HANDLE h = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info;
  bool known = GetFileInformationByHandle(h, &info) != 0;
  CloseHandle(h);
  if (!known) return false;
  id = FileIdentity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
  return true;
}

}  // namespace

std::optional<FileId> file_id(const std::string& name) {
  FileIdentity id;
  if (!file_identity(name, id)) return std::nullopt;
  return FileId{id.volume, (static_cast<std::uint64_t>(id.index_high) << 32) | id.index_low};
}

bool same_file(const std::string& a, const std::string& b) {
  std::optional<FileId> id = file_id(a);
  return id && id == file_id(b);
}

bool is_directory(const std::string& name) {
  std::wstring path;
  return to_wide(name, path) && !path.empty() && is_directory_wide(path);
}

// The arguments come from the wide command line, not from argv, whose
// characters the C runtime has already squeezed into the ANSI code page.
std::vector<std::string> arguments(int argc, char** argv) {
  std::vector<std::string> args;
  int count = 0;
  LPWSTR* wide_args = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide_args != nullptr) {
    for (int i = 1; i < count; ++i) args.push_back(to_utf8(wide_args[i]));
    LocalFree(wide_args);
  } else {
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  }
  return args;
}

// The program's own file, as the system names it.
std::string executable_path() {
  std::wstring path(32768, L'\0');
  DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  if (length == 0 || length >= path.size()) return "";
  path.resize(length);
  return to_utf8(path);
}

// A drive without a medium must give an error code, not a dialog box that
// waits for a click. A write to a closed pipe fails with an error on
// Windows anyway.
void prepare_process() { SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX); }

void catch_interrupts() { SetConsoleCtrlHandler(note_console_event, TRUE); }

void check_interrupt() {
  int number = g_signal;
  if (number == 0) return;
  throw FatalError{FatalCode::kInternalError, "", "Interrupted system call",
                   number == SIGTERM ? StopCause::kTermination : StopCause::kInterrupt};
}

std::optional<std::string> environment_variable(const std::string& name) {
  std::wstring wide_name;
  if (!to_wide(name, wide_name)) return std::nullopt;
  std::wstring value(64, L'\0');
  for (;;) {
    SetLastError(ERROR_SUCCESS);
    DWORD n =
        GetEnvironmentVariableW(wide_name.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (n == 0) {
      if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
      return std::string();
    }
    if (n < value.size()) {
      value.resize(n);
      return to_utf8(value);
    }
    value.resize(n);  // n counts the terminating NUL when the buffer is short
  }
}

}  // namespace vorel2::os
