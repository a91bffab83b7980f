/*
 * Prepares the process and interrupt handling first, then passes the arguments, the environment
 * and both writers to the simulator, whose result becomes the exit status.
 */
#include "base/text_file.h"
#include "os/os.h"
#include "sim/run_simulator.h"

int main(int argc, char** argv) {
  vorel2::os::prepare_process();
  vorel2::os::catch_interrupts();
  vorel2::TextWriter out = vorel2::TextWriter::console();
  vorel2::TextWriter err = vorel2::TextWriter::standard_error();
  vorel2::sim::SimEnvironment environment;
  environment.github_actions = vorel2::os::environment_variable("GITHUB_ACTIONS") == "true";
  return vorel2::sim::run_simulator(vorel2::os::arguments(argc, argv), environment, out, err);
}
