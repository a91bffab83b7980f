#include "image/formats/image_error.h"

namespace vorel2 {

void fail_input(std::string_view file, long line, std::string_view what) {
  throw FatalError{kBadInputCode, file_message(file, line, what)};
}

std::string os_error_text(const FatalError& error) {
  return error.reason.empty() ? os_error_text(error.code) : error.reason;
}

void fail_on(std::string_view file, const FatalError& error) {
  if (error.cause != StopCause::kNone) throw error;
  fail_input(file, 0, os_error_text(error));
}

std::string os_error_text(FatalCode code) {
  switch (code) {
    case FatalCode::kFileNotFound:
    case FatalCode::kPathNotFound: return "No such file or directory";
    case FatalCode::kPathFileAccessError:
    case FatalCode::kPermissionDenied: return "Permission denied, or a folder";
    case FatalCode::kBadFileName: return "Bad file name";
    case FatalCode::kTooManyFiles: return "Too many open files";
    case FatalCode::kDiskFull: return "No space left on device";
    case FatalCode::kInputPastEndOfFile: return "Input past end of file";
    default: return "Input/output error (code " + std::to_string(code_number(code)) + ")";
  }
}

}  // namespace vorel2
