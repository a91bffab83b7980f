#include "base/text_file.h"
#include "image/commands/image_tool.h"
#include "os/os.h"

int main(int argc, char** argv) {
  vorel2::os::prepare_process();
  vorel2::os::catch_interrupts();
  vorel2::TextWriter console = vorel2::TextWriter::console();
  // The installed templates are found beside the program's own file; argv[0]
  // stands in where the system does not name it.
  std::string executable = vorel2::os::executable_path();
  if (executable.empty() && argc > 0) executable = argv[0];
  vorel2::ToolContext context{console, executable,
                              vorel2::os::environment_variable("VOREL2_TEMPLATES")};
  std::string errors;
  int status = vorel2::run_image_tool(vorel2::os::arguments(argc, argv), context, errors);
  vorel2::TextWriter error_stream = vorel2::TextWriter::standard_error();
  try {
    console.flush();
    error_stream.write_text(errors);
    error_stream.flush();
  } catch (const vorel2::FatalError&) {
    // Standard output or standard error is gone: nothing more can be told.
  }
  return status;
}
