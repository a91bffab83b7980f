// The fatal conditions of a run: conditions of the environment or of
// exhausted resources that can arise inside any operation of any pass. Each
// has a code, which the fatal error handler reports; the codes are those
// users and scripts already know, so their numbers never change.
#pragma once

namespace vorel2 {

enum class FatalCode : int {
  kIllegalFunctionCall = 5,  // an operation given an argument outside its range
  kOverflow = 6,
  kOutOfMemory = 7,
  kIndexOutOfRange = 9,  // an entry beyond the bounds of a table
  kOutOfStringSpace = 14,
  kInternalError = 51,  // a condition the system reports with a text of its own
  kFileNotFound = 53,
  kDeviceIoError = 57,
  kDiskFull = 61,
  kInputPastEndOfFile = 62,
  kBadFileName = 64,
  kTooManyFiles = 67,
  kPermissionDenied = 70,
  kDiskNotReady = 71,
  kDiskMediaError = 72,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
};

/// The number the reports give for the code.
constexpr int code_number(FatalCode code) { return static_cast<int>(code); }

/// What stopped a run beside its code, for the programs whose exit status
/// tells it: a standard output that nobody reads any more, or a signal.
enum class StopCause : unsigned char {
  kNone,
  kClosedOutput,  // a pipe whose reader has gone (EPIPE, ERROR_NO_DATA)
  kInterrupt,     // SIGINT, Ctrl-C, Ctrl-Break
  kTermination,   // SIGTERM, the console window closed
};

/// The exit status of a run stopped by `cause`: 130 and 143 for the signals,
/// as a shell reports a program they end, and `closed_output_status` for a
/// closed standard output.
constexpr int stop_status(StopCause cause, int closed_output_status) {
  switch (cause) {
    case StopCause::kInterrupt: return 130;
    case StopCause::kTermination: return 143;
    default: return closed_output_status;
  }
}

}  // namespace vorel2
