#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_file.h"
#include "os/os.h"
#include "sim/run_simulator.h"

int main(int argc, char** argv) {
  vorel2::os::prepare_process();
  vorel2::TextWriter out = vorel2::TextWriter::console();
  vorel2::TextWriter err = vorel2::TextWriter::standard_error();
  vorel2::sim::SimEnvironment environment;
  const char* github = std::getenv("GITHUB_ACTIONS");
  environment.github_actions = github != nullptr && std::string_view(github) == "true";
  return vorel2::sim::run_simulator(std::vector<std::string>(argv + 1, argv + argc), environment,
                                    out, err);
}
