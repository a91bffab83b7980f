#include "image/commands/output_file.h"

#include <filesystem>
#include <system_error>

#include "image/formats/image_error.h"

namespace vorel2 {
namespace fs = std::filesystem;

void write_output_file(const std::string& path, const std::function<void(TextWriter&)>& write) {
  std::error_code error;
  if (fs::is_directory(path, error)) fail_input(path, 0, "Is a directory");
  fs::path target(path);
  std::string hidden_name = ".";
  hidden_name += target.filename().string();
  hidden_name += ".vorel2-image-tmp";
  std::string temporary = (target.parent_path() / hidden_name).string();
  try {
    TextWriter out = TextWriter::open_for_writing(temporary);
    write(out);
    out.close();
  } catch (const FatalError& failure) {
    fs::remove(temporary, error);
    if (!failure.report.empty()) throw;
    fail_input(path, 0, os_error_text(failure.code));
  }
  fs::rename(temporary, target, error);
  if (error) {
    fs::remove(temporary, error);
    fail_input(path, 0, "cannot be replaced: " + error.message());
  }
}

}  // namespace vorel2
