/*
 * Builds the FatalError that input faults and OS refusals share: fail_on() words a refusal through
 * os_error_text() and leaves the throwing to fail_input().
 */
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

}  // namespace vorel2
