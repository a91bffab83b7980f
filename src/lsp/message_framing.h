// The base protocol of the language server: each message is a header of
// "Name: value" lines ended by CR LF, an empty line, and a body of exactly
// Content-Length bytes. The reader takes bytes from any source (standard
// input, a test's buffer, a fuzzer's input) and is bounded: a header line, the
// number of header lines and the body have limits, so that no input can make
// it hold more than one body of the largest size it accepts.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vorel2::lsp {

/// Fills at most `capacity` bytes at `into` and returns how many; 0 only at
/// the end of the input.
using ByteSource = std::function<std::size_t(char* into, std::size_t capacity)>;

struct FramingLimits {
  std::size_t header_line = 1024;
  std::size_t header_lines = 32;
  /// The largest body kept; a larger one is skipped and reported.
  std::size_t body = 64u << 20;
};

struct Frame {
  enum class Kind {
    kMessage,    ///< `body` holds one message's body
    kMalformed,  ///< a header or body the reader could not take; `fault` says why
    kEnd,        ///< the input has ended
  };
  Kind kind = Kind::kEnd;
  std::string body;
  std::string fault;
};

class MessageReader {
 public:
  explicit MessageReader(ByteSource source, FramingLimits limits = {});

  /// The next frame. After a malformed header the reader has skipped to the
  /// empty line that ends it (or its body, when the length was readable), so
  /// that the next call finds the next message.
  Frame next();

 private:
  enum class LineResult { kLine, kTooLong, kEnd };
  LineResult read_header_line(std::string& line);
  bool fill();
  bool read_body(std::size_t length, std::string& body);
  bool skip_bytes(std::size_t length);

  ByteSource source_;
  FramingLimits limits_;
  std::string buffer_;
  std::size_t position_ = 0;
  bool ended_ = false;
  // The bytes of a body too large to keep, skipped when the next frame is
  // asked for, so that the fault is answered before they have arrived.
  std::size_t skip_ = 0;
};

/// The header of a message of `length` bytes, written before its body.
std::string frame_header(std::size_t length);
/// One message framed for writing: its header and its body.
std::string frame_message(std::string_view body);

}  // namespace vorel2::lsp
