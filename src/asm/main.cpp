#include <cstdlib>
#include <string>
#include <vector>

#include "asm/asm_run.h"
#include "base/text_file.h"
#include "os/os.h"

int main(int argc, char** argv) {
  vorel2::os::prepare_process();
  std::vector<std::string> args = vorel2::os::arguments(argc, argv);
  vorel2::AsmEnvironment environment;
  environment.executable_path = vorel2::os::executable_path();
  if (environment.executable_path.empty()) environment.executable_path = argv[0];
  if (const char* folder = std::getenv("VOREL2_TEMPLATES")) environment.templates_variable = folder;
  const char* github = std::getenv("GITHUB_ACTIONS");
  environment.github_actions = github != nullptr && std::string(github) == "true";

  vorel2::TextWriter out = vorel2::TextWriter::console();
  vorel2::TextWriter err = vorel2::TextWriter::standard_error();
  try {
    int status = vorel2::run_vorel2_asm(args, environment, out, err);
    out.flush();
    err.flush();
    return status;
  } catch (const vorel2::FatalError&) {
    // Standard output or standard error is gone, so nothing can be told;
    // the private folders have been removed on the way out.
    return 1;
  }
}
