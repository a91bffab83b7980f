#include "image/formats/image_error.h"

namespace vorel2 {

void fail_input(std::string_view file, long line, std::string_view what) {
  throw FatalError{kBadInputCode, file_message(file, line, what)};
}

}  // namespace vorel2
