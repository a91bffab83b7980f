/*
 * Turns a file error's code into a message that starts with the file's name; related codes share
 * one text.
 */
#include "sim/file_error_text.h"

namespace vorel2::sim {

std::string file_error_text(const std::string& name, const FatalError& error) {
  // Stays in place for codes without a text of their own below, so the message still gives a
  // reason.
  const char* text = "Input/output error";
  switch (error.code) {
    case FatalCode::kFileNotFound:
    case FatalCode::kPathNotFound: text = "No such file or directory"; break;
    case FatalCode::kPathFileAccessError:
    case FatalCode::kPermissionDenied: text = "Permission denied, or a directory"; break;
    case FatalCode::kBadFileName: text = "Invalid file name"; break;
    case FatalCode::kTooManyFiles: text = "Too many open files"; break;
    case FatalCode::kDiskFull: text = "No space left on device"; break;
    default: break;
  }
  return name + ": " + text;
}

}  // namespace vorel2::sim
