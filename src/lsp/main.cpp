// vorel2-lsp: the language server, on standard input and output.
#include "lsp/server_loop.h"
#include "os/os.h"

int main() {
  vorel2::os::prepare_process();
  vorel2::os::FileHandle in = vorel2::os::standard_input();
  vorel2::os::FileHandle out = vorel2::os::standard_output();
  return vorel2::lsp::run_server_loop(
      [in](char* into, std::size_t capacity) { return vorel2::os::read(in, into, capacity); },
      [out](std::string_view bytes) { vorel2::os::write(out, bytes); });
}
