#include <string>
#include <vector>

#include "asm/run_vorel2_asm.h"
#include "base/text_file.h"
#include "os/os.h"

int main(int argc, char** argv) {
  vorel2::os::prepare_process();
  vorel2::os::catch_interrupts();
  std::vector<std::string> args = vorel2::os::arguments(argc, argv);
  vorel2::AsmEnvironment environment;
  environment.executable_path = [started_as = std::string(argv[0])] {
    std::string path = vorel2::os::executable_path();
    return path.empty() ? started_as : path;
  };
  environment.templates_variable = vorel2::os::environment_variable("VOREL2_TEMPLATES");
  environment.github_actions = vorel2::os::environment_variable("GITHUB_ACTIONS") == "true";

  vorel2::TextWriter out = vorel2::TextWriter::console();
  vorel2::TextWriter err = vorel2::TextWriter::standard_error();
  try {
    int status = vorel2::run_vorel2_asm(args, environment, out, err);
    out.flush();
    err.flush();
    return status;
  } catch (const vorel2::FatalError& error) {
    // Standard output or standard error is gone, or a signal has come:
    // nothing more is told, and the outputs begun have been removed on the
    // way out.
    return vorel2::stop_status(error.cause, 1);
  }
}
