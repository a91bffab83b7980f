#include "sim/file_error_text.h"

namespace vorel2::sim {

std::string file_error_text(const std::string& name, const FatalError& error) {
  const char* text = "input/output error";
  switch (error.code) {
    case 53:
    case 76: text = "No such file or directory"; break;
    case 75:
    case 70: text = "Permission denied, or a directory"; break;
    case 64: text = "Invalid file name"; break;
    case 67: text = "Too many open files"; break;
    case 61: text = "No space left on device"; break;
    default: break;
  }
  return name + ": " + text;
}

}  // namespace vorel2::sim
