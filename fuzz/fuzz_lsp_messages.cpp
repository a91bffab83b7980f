// Feeds each input, in pieces of varying size, to the language server's
// message reader, and every frame it yields to a server (whose answers are
// dropped), and checks what the reader must do whatever the bytes: end by
// itself, consume its input, keep no body over its limit, and never take a
// malformed header for a message.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "lsp/message_framing.h"
#include "lsp/server.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  // The first byte sets how many bytes each read hands over, so that a
  // header or body split across reads is tried too.
  std::size_t piece = size > 0 ? 1 + data[0] % 17 : 1;
  std::size_t offset = 0;
  vorel2::lsp::FramingLimits limits;
  limits.header_line = 64;
  limits.header_lines = 4;
  limits.body = 4096;
  vorel2::lsp::MessageReader reader(
      [&](char* into, std::size_t capacity) {
        std::size_t n = std::min({capacity, piece, input.size() - offset});
        std::copy_n(input.data() + offset, n, into);
        offset += n;
        return n;
      },
      limits);
  vorel2::lsp::Server server([](std::string_view) {}, [](const vorel2::lsp::Json&) { return false; });
  std::size_t frames = 0;
  for (;;) {
    vorel2::lsp::Frame frame = reader.next();
    if (frame.kind == vorel2::lsp::Frame::Kind::kEnd) break;
    if (frame.body.size() > limits.body) std::abort();
    if (frame.kind == vorel2::lsp::Frame::Kind::kMalformed && frame.fault.empty()) std::abort();
    // Each frame takes at least the empty line that ends its header.
    if (++frames > size) std::abort();
    server.receive(frame);
    if (server.diagnostics_due()) server.publish_due_diagnostics();
    if (server.exited()) break;
  }
  if (!server.exited() && offset != size) std::abort();
  return 0;
}
