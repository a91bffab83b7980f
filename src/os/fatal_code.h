// The fatal conditions of a run: conditions of the environment or of
// exhausted resources that can arise inside any operation of any pass. Each
// has a code, which the fatal error handler reports; the codes are those
// users and scripts already know, so their numbers never change.
#pragma once

#include <string>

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

/// A fatal condition. Thrown wherever it arises and caught once, by the run's
/// fatal error handler, which reports it by its code.
struct FatalError {
  FatalCode code;
  /// Lines of a report that the raiser has composed itself (for conditions
  /// the handler has no fixed text for); empty for the listed codes.
  std::string report = {};
};

}  // namespace vorel2
