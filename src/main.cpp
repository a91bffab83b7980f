/*
 * Prepares the process, then returns run_assembler's result as the exit status.
 */
#include "driver/platform.h"
#include "driver/run_assembler.h"

int main(int argc, char** argv) {
  vorel2::prepare_process();
  vorel2::TextWriter console = vorel2::TextWriter::console();
  return vorel2::run_assembler(vorel2::command_tail(argc, argv), console);
}
