// The answers of the server about one document, one function per request:
// each takes the document as the server knows it and the request's
// parameters and gives the result, or throws RequestError.
#pragma once

#include <functional>
#include <string_view>

#include "lsp/protocol.h"

namespace vorel2::lsp {

Json diagnostics(const DocumentView& view, const std::string& uri);
Json hover(const DocumentView& view, const Json& params);
Json definition(const DocumentView& view, const Json& params, const std::string& uri);
Json references(const DocumentView& view, const Json& params, const std::string& uri);
Json prepare_rename(const DocumentView& view, const Json& params);
/// Assembles a text, to try a rename before it is offered.
using TrialRun = std::function<ProgramAnalysis(const std::string& text)>;
Json rename(const DocumentView& view, const Json& params, const std::string& uri,
            const TrialRun& trial);
Json completion(const DocumentView& view, const Json& params);
Json document_symbols(const DocumentView& view);
/// The result as JSON text: {"data": [...]}.
std::string semantic_tokens(const DocumentView& view);
Json formatting(const DocumentView& view);
Json inlay_hints(const DocumentView& view, const Json& params);
Json folding_ranges(const DocumentView& view);

/// The legend of semantic_tokens, for the server's capabilities.
Json semantic_token_legend();

}  // namespace vorel2::lsp
