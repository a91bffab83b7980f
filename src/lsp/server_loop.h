// The server's loop over a byte stream: a reader thread frames the input
// (and notes cancellations as they arrive), the loop hands each frame to the
// server and, once the client has been quiet for a moment, assembles the
// documents that changed and publishes their diagnostics, so that a burst
// of changes is assembled once.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include "lsp/message_framing.h"

namespace vorel2::lsp {

using ByteSink = std::function<void(std::string_view bytes)>;

struct LoopSettings {
  /// How long the input must be quiet before a changed document is assembled.
  std::chrono::milliseconds quiet{2};
  FramingLimits limits;
};

/// Runs until `exit` or the end of the input; returns the exit status.
int run_server_loop(ByteSource input, ByteSink output, LoopSettings settings = {});

}  // namespace vorel2::lsp
