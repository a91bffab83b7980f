/*
 * Prepares the process first, then passes the command tail and console to run_assembler, whose
 * result becomes the exit status.
 */
#include "assembler/run_assembler.h"
#include "base/text_file.h"
#include "os/os.h"

int main(int argc, char** argv) {
  vorel2::os::prepare_process();
  vorel2::TextWriter console = vorel2::TextWriter::console();
  return vorel2::run_assembler(vorel2::command_tail(vorel2::os::arguments(argc, argv)), console);
}
