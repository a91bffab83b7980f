// The pieces of the protocol that every request handler shares: error codes,
// the error a handler throws to refuse a request, and positions and ranges
// between JSON and the document.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "lsp/program_analysis.h"
#include "lsp/text_document.h"
#include "model/findings.h"

namespace vorel2::lsp {

using Json = nlohmann::json;

namespace error_code {
inline constexpr int kParseError = -32700;
inline constexpr int kInvalidRequest = -32600;
inline constexpr int kMethodNotFound = -32601;
inline constexpr int kInvalidParams = -32602;
inline constexpr int kInternalError = -32603;
inline constexpr int kServerNotInitialized = -32002;
inline constexpr int kRequestFailed = -32803;
inline constexpr int kRequestCancelled = -32800;
}  // namespace error_code

/// Thrown by a handler: the request is answered with this error.
struct RequestError : std::runtime_error {
  RequestError(int error_code, const std::string& message)
      : std::runtime_error(message), code(error_code) {}
  int code;
};

/// One version of a document with what the server knows of it, in the
/// client's position encoding.
struct DocumentView {
  const TextDocument& document;
  const ProgramAnalysis& analysis;
  PositionEncoding encoding;

  /// The range of a word of line `line` (from 0).
  Range range_of(int line, WordPlace place) const;
  Position position_at(int line, std::size_t byte_column) const;
  /// The byte column (from 1, as WordPlace counts) under a position.
  int column_at(Position position) const;
};

/// The parts one after another. (MinGW's g++ 12 warns falsely of overlapping
/// copies in chains of + that begin with a literal and a temporary.)
std::string joined(std::initializer_list<std::string_view> parts);

Json to_json(Position position);
Json to_json(Range range);
/// The position of params["position"]; RequestError when it is missing.
Position position_param(const Json& params);
/// params["textDocument"]["uri"].
std::string uri_param(const Json& params);

}  // namespace vorel2::lsp
