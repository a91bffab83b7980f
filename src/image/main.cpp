#include <cstdio>
#include <cstdlib>

#include "driver/text_file.h"
#include "image/image_tool.h"
#include "os/os.h"

int main(int argc, char** argv) {
  vorel2::os::prepare_process();
  vorel2::TextWriter console = vorel2::TextWriter::console();
  const char* templates = std::getenv("VOREL2_TEMPLATES");
  vorel2::ToolContext context{console, argc > 0 ? argv[0] : "",
                              templates ? std::optional<std::string>(templates) : std::nullopt};
  std::string errors;
  int status = vorel2::run_image_tool(
      std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), context, errors);
  std::fputs(errors.c_str(), stderr);
  return status;
}
