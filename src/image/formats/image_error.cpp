#include "image/formats/image_error.h"

namespace vorel2 {

std::string file_message(std::string_view file, long line, std::string_view what) {
  std::string text(file);
  if (line > 0) {
    text += ':';
    text += std::to_string(line);
  }
  text += ": ";
  text += what;
  return text;
}

void fail_input(std::string_view file, long line, std::string_view what) {
  throw FatalError{kBadInputCode, file_message(file, line, what)};
}

std::string shown(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < kLongest; ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  if (text.size() > kLongest) out += "...";
  return out;
}

std::string quoted(std::string_view text) {
  // Built by appending: g++ 12 misreads "'" + temporary as an overlapping copy.
  std::string out = "'";
  out += shown(text);
  out += '\'';
  return out;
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
