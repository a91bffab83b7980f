#include "image/commands/output_file.h"

#include "image/formats/image_error.h"

namespace vorel2 {

void write_output_file(const std::string& path, const std::function<void(TextWriter&)>& write) {
  if (os::is_directory(path)) fail_input(path, 0, "Is a directory");
  try {
    TextWriter out = TextWriter::open_whole(path);
    write(out);
    out.close();
  } catch (const FatalError& failure) {
    if (!failure.report.empty()) throw;
    fail_input(path, 0, failure.reason.empty() ? os_error_text(failure.code) : failure.reason);
  }
}

}  // namespace vorel2
