// The session tests take the command that starts the server after "--":
//   lsp_session_tests [gtest options] [--no-memory-bound] -- vorel2-lsp
//   lsp_session_tests -- env WINEPREFIX=... wine64 vorel2-lsp.exe
// The server's peak memory is checked only for a server run on its own
// (not under an emulator) and without --no-memory-bound (a sanitized build).
#include <gtest/gtest.h>

#include <cstring>

#include "lsp_client.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  std::vector<std::string> command;
  bool after = false;
  for (int i = 1; i < argc; ++i) {
    if (after) {
      command.emplace_back(argv[i]);
    } else if (std::strcmp(argv[i], "--") == 0) {
      after = true;
    } else if (std::strcmp(argv[i], "--no-memory-bound") == 0) {
      vorel2::lsp_test::set_memory_bound_checked(false);
    }
  }
  if (command.empty()) {
    std::fprintf(stderr, "usage: %s [gtest options] -- SERVER [ARGS...]\n", argv[0]);
    return 2;
  }
  vorel2::lsp_test::set_server_command(command);
  return RUN_ALL_TESTS();
}
