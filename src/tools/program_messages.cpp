/*
 * Builds the texts of messages and returns them as strings; nothing here prints. The file message
 * with a program name is the one without it plus a prefix, so the rule for the line number stands
 * in one place.
 */
#include "tools/program_messages.h"

#include "base/vorel2_version.h"

namespace vorel2 {

std::string usage_error_text(std::string_view program, std::string_view message) {
  std::string text(program);
  text += ": ";
  text += message;
  text += "\nTry '";
  text += program;
  text += " --help' for more information.\n";
  return text;
}

std::string version_line(std::string_view program) {
  return std::string(program) + " " + kVersionText;
}

std::string file_message(std::string_view file, std::size_t line, std::string_view what) {
  std::string text(file);
  if (line > 0) {
    text += ':';
    text += std::to_string(line);
  }
  text += ": ";
  text += what;
  return text;
}

std::string file_message(std::string_view program, std::string_view file, std::size_t line,
                         std::string_view what) {
  std::string text(program);
  text += ": ";
  text += file_message(file, line, what);
  return text;
}

std::string os_error_text(FatalCode code) {
  // Not found and path not found share one text, as do access error and permission denied, so a
  // caller that must tell them apart needs the code itself.
  switch (code) {
    case FatalCode::kFileNotFound:
    case FatalCode::kPathNotFound: return "No such file or directory";
    case FatalCode::kPathFileAccessError:
    case FatalCode::kPermissionDenied: return "Permission denied, or a folder";
    case FatalCode::kBadFileName: return "Bad file name";
    case FatalCode::kTooManyFiles: return "Too many open files";
    case FatalCode::kDiskFull: return "No space left on device";
    case FatalCode::kInputPastEndOfFile: return "Input past end of file";
    // The number keeps apart the conditions that have no text of their own here.
    default: return "Input/output error (code " + std::to_string(code_number(code)) + ")";
  }
}

}  // namespace vorel2
