// The OS layer: files, the console and the process, as the operating system
// gives them. This is the only code that includes system headers; each
// operating system has its own implementation of this header (os_posix.cpp,
// os_windows.cpp), so the rest of the system builds unchanged everywhere. Names are UTF-8 and
// used as given, relative to the working directory. Every refusal of the
// operating system is thrown as a FatalError with the code the run reports
// and the system's own words for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "os/fatal_error.h"

namespace vorel2::os {

/// An open file, opaque outside the OS layer (a descriptor or a handle).
struct FileHandle {
  std::intptr_t value = -1;
  bool is_open() const { return value != -1; }
};

/// The standard input of the process, read as bytes (no text-mode
/// translation on any system); never closed by the system.
FileHandle standard_input();
/// The standard output of the process; never closed by the system.
FileHandle standard_output();
/// The standard error of the process; never closed by the system.
FileHandle standard_error();

/// Opens an existing file for reading. A missing file is kFileNotFound where
/// its directory exists and kPathNotFound where it does not; a directory is
/// kPathFileAccessError.
FileHandle open_for_reading(const std::string& name);
/// Creates the file empty, or empties an existing one, for writing.
FileHandle open_for_writing(const std::string& name);

/// Reads at most `capacity` bytes into `into`; 0 only at the end of the file.
std::size_t read(FileHandle file, char* into, std::size_t capacity);
/// Moves the reading place of a file to `offset` bytes from its start;
/// false for a file that has no such place (a pipe, a terminal).
bool seek(FileHandle file, std::uint64_t offset);
/// Writes all of `bytes`.
void write(FileHandle file, std::string_view bytes);
/// Ends the use of the file; a failure (data that never reached the disk)
/// is thrown like a failed write.
void close(FileHandle file);
/// The same with every failure ignored, for a file whose use is abandoned.
void close_quietly(FileHandle file) noexcept;
/// True when the file is a terminal (on Windows: a console, not a pipe,
/// a file or the NUL device).
bool is_terminal(FileHandle file);
/// Clears the screen of a terminal; does nothing for any other file.
void clear_terminal(FileHandle file);

/// An output written whole: its bytes go to a new file of a unique name in
/// the target's folder, which replaces the target only when the output is
/// committed, so that a failed or interrupted run, and each of several runs
/// onto one target at once, leave either the old file or a whole new one.
struct WholeFile {
  FileHandle file;
  std::string target;
  /// Where the bytes go until the commit; empty when the target is written
  /// in place.
  std::string temporary;
};
/// Opens `target` to be written whole. The new file is created exclusively:
/// an existing file or a link of its name is never opened. It takes the
/// permissions of the file it replaces. A target that exists and is no
/// regular file once its links are followed (a device, a named pipe) is
/// opened as it is and written in place, never replaced; /dev/stdout,
/// /dev/stderr and /dev/fd/N are written through the descriptor the process
/// has; a folder is refused.
WholeFile create_whole_file(const std::string& target);
/// Closes the file and puts it in the target's place. On a failure the new
/// file is removed, the target is left as it was, and the refusal is thrown.
void commit_whole_file(WholeFile& output);
/// Closes the file and removes it; the target is left as it was.
void discard_whole_file(WholeFile& output) noexcept;

/// Removes the file. Returns false when there is no such file.
bool delete_file(const std::string& name);
/// What tells one existing file from another (its device and inode, or its
/// volume and file index): two names of the same file, as on a
/// case-insensitive file system or through a hard link, give equal ids.
struct FileId {
  std::uint64_t device = 0;
  std::uint64_t index = 0;
  bool operator==(const FileId&) const = default;
};
/// The id of the file `name`; nothing when there is no such file.
std::optional<FileId> file_id(const std::string& name);
/// True when both names exist and refer to the same file.
bool same_file(const std::string& a, const std::string& b);
/// True when the name exists and is a directory.
bool is_directory(const std::string& name);

/// The arguments after the program name, one text each, in UTF-8 (on
/// Windows taken from the wide-character command line rather than from argv).
std::vector<std::string> arguments(int argc, char** argv);

/// Process-wide preparation for a command-line run. Writing to a closed
/// pipe (a reader such as head that has stopped) gives an error from
/// write() instead of ending the process, so that the program can still
/// remove what it has made; that error carries StopCause::kClosedOutput.
void prepare_process();

/// From here on SIGINT and SIGTERM (on Windows Ctrl-C, Ctrl-Break and the
/// closing of the console) end the process no more by themselves: they set
/// a flag, which check_interrupt and every read and write of this layer turn
/// into a FatalError with StopCause::kInterrupt or kTermination, so that the
/// run unwinds and removes its temporary files on the way out.
void catch_interrupts();
/// Throws that FatalError when a signal has come since catch_interrupts.
void check_interrupt();

/// The path of the running program's own file, for the files installed
/// beside it; empty when the system does not tell.
std::string executable_path();

/// The value of the environment variable `name`, in UTF-8 (on Windows taken
/// from the wide-character environment); nothing when it is not set.
std::optional<std::string> environment_variable(const std::string& name);

}  // namespace vorel2::os
