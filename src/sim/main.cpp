#include <string>
#include <vector>

#include "driver/text_file.h"
#include "os/os.h"
#include "sim/run_simulator.h"

int main(int argc, char** argv) {
  vorel2::os::prepare_process();
  vorel2::TextWriter out = vorel2::TextWriter::console();
  vorel2::TextWriter err = vorel2::TextWriter::standard_error();
  return vorel2::sim::run_simulator(std::vector<std::string>(argv + 1, argv + argc), out, err);
}
