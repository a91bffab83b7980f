/*
 * Turns each frame into at most one reply and keeps the state that replies depend on: the life
 * cycle flags, the open documents and the set whose diagnostics are due. A message passes from
 * receive to handle, which checks the JSON-RPC envelope, and on to handle_request or
 * handle_notification; what a request throws becomes its error reply. Edits only mark a document
 * as stale and due, and view_of assembles it when a request or publish_due_diagnostics next needs
 * it. Initialize must come first, as it fixes the encoding in which later positions are counted.
 */
#include "lsp/server.h"

#include <exception>

#include "base/vorel2_version.h"
#include "lsp/features.h"
#include "os/fatal_code.h"

namespace vorel2::lsp {
namespace {

// Null is left out here and admitted separately by handle; a fraction such as 1.5 is refused.
bool is_request_id(const Json& id) { return id.is_number_integer() || id.is_string(); }

Json capabilities(PositionEncoding encoding) {
  return {
      {"positionEncoding", encoding == PositionEncoding::kUtf8 ? "utf-8" : "utf-16"},
      {"textDocumentSync",
       {{"openClose", true}, {"change", 2}, {"save", {{"includeText", false}}}}},
      {"hoverProvider", true},
      {"definitionProvider", true},
      {"referencesProvider", true},
      {"renameProvider", {{"prepareProvider", true}}},
      {"completionProvider", {{"triggerCharacters", {" ", ",", "\t"}}}},
      {"documentSymbolProvider", true},
      {"semanticTokensProvider", {{"legend", semantic_token_legend()}, {"full", true}}},
      {"documentFormattingProvider", true},
      {"inlayHintProvider", true},
      {"foldingRangeProvider", true},
  };
}

}  // namespace

Server::Server(Send send, Cancelled cancelled)
    : send_(std::move(send)), cancelled_(std::move(cancelled)) {}

// With dump's strict default such bytes would throw, and a result quoting them would end as an
// error.
void Server::send(const Json& message) {
  // Bytes that are no UTF-8 (from a document) become U+FFFD.
  send_(message.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void Server::send_error(const Json& id, int code, const std::string& message) {
  send({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}});
}

void Server::receive(const Frame& frame) {
  if (frame.kind == Frame::Kind::kMalformed) {
    // The id of a message that could not be read is unknown, so the error carries a null id.
    send_error(nullptr, error_code::kParseError, "malformed message: " + frame.fault);
    return;
  }
  if (frame.kind != Frame::Kind::kMessage) return;
  // The last argument turns exceptions off: a syntax error yields a discarded value, tested next.
  Json message = Json::parse(frame.body, nullptr, false);
  if (message.is_discarded()) {
    send_error(nullptr, error_code::kParseError, "the body is not JSON");
    return;
  }
  handle(message);
}

void Server::handle(const Json& message) {
  const Json null_id;
  if (!message.is_object()) {
    send_error(null_id, error_code::kInvalidRequest, "a message is a JSON object");
    return;
  }
  auto id = message.find("id");
  auto method = message.find("method");
  bool has_id = id != message.end();
  // The null default makes a missing version fail the comparison just as a wrong one does.
  if (message.value("jsonrpc", Json()) != "2.0" ||
      (has_id && !is_request_id(*id) && !id->is_null()) ||
      (method != message.end() && !method->is_string())) {
    // Only an id of a valid type is echoed: a message with id 1.5 is answered with id null.
    send_error(has_id && is_request_id(*id) ? *id : null_id, error_code::kInvalidRequest,
               "not a JSON-RPC 2.0 request or notification");
    return;
  }
  if (method == message.end()) return;  // a response to the server: it sends no requests
  // An absent or null params is an empty one.
  Json params = message.value("params", Json());
  if (params.is_null()) params = Json::object();
  if (!params.is_object() && !params.is_array()) {
    // A notification with such params is dropped, since it has no id to answer.
    if (has_id) send_error(*id, error_code::kInvalidRequest, "params must be an object or array");
    return;
  }
  // The presence of the member decides, so a message with "id": null is still treated as a
  // request.
  if (has_id) {
    handle_request(*id, method->get<std::string>(), params);
  } else {
    handle_notification(method->get<std::string>(), params);
  }
}

void Server::handle_request(const Json& id, const std::string& method, const Json& params) {
  if (shutdown_) {
    send_error(id, error_code::kInvalidRequest, "the server is shut down");
    return;
  }
  if (!initialized_ && method != "initialize") {
    send_error(id, error_code::kServerNotInitialized, "the server is not initialized");
    return;
  }
  // Asked once, just before the work starts; a cancellation that arrives during the work does not
  // stop it.
  if (cancelled_ && cancelled_(id)) {
    send_error(id, error_code::kRequestCancelled, "the request was cancelled");
    return;
  }
  // A fault inside one request answers that request; the server goes on.
  try {
    Reply reply = answer(method, params);
    if (reply.text) {
      // The text is spliced in as it stands and bypasses the UTF-8 replacement in send, so a
      // handler that returns text must deliver complete, valid JSON, as semantic_tokens does with
      // its plain numbers.
      send_("{\"jsonrpc\":\"2.0\",\"id\":" + id.dump() + ",\"result\":" + *reply.text + "}");
    } else {
      Json response = {{"jsonrpc", "2.0"}, {"id", id}};
      response["result"] = std::move(reply.json);
      send(response);
    }
  } catch (const RequestError& error) {
    // RequestError and Json::exception both derive from std::exception, so their handlers must
    // stand before that one to keep their own error codes.
    send_error(id, error.code, error.what());
  } catch (const Json::exception& error) {
    send_error(id, error_code::kInvalidParams, std::string("invalid params: ") + error.what());
  } catch (const std::exception& error) {
    send_error(id, error_code::kInternalError, std::string("internal error: ") + error.what());
  } catch (const FatalError& error) {
    send_error(id, error_code::kInternalError,
               "internal error: fatal condition " + std::to_string(code_number(error.code)));
  }
}

Server::Reply Server::answer(const std::string& method, const Json& params) {
  if (method == "initialize") return initialize(params);
  if (method == "shutdown") {
    // From here on further requests are refused, and exit_status gives 0 instead of 1.
    shutdown_ = true;
    return Json(nullptr);
  }
  static const std::set<std::string> document_requests = {
      "textDocument/hover",          "textDocument/definition",
      "textDocument/references",     "textDocument/prepareRename",
      "textDocument/rename",         "textDocument/completion",
      "textDocument/documentSymbol", "textDocument/semanticTokens/full",
      "textDocument/formatting",     "textDocument/inlayHint",
      "textDocument/foldingRange"};
  // Checked before the params are read, so an unknown method is reported as such even when it
  // names no document.
  if (!document_requests.contains(method)) {
    throw RequestError(error_code::kMethodNotFound, "unknown method " + method);
  }
  std::string uri = uri_param(params);
  // The view holds references into the entry of documents_ and its analysis, so it must not be
  // kept beyond this call: a later edit or close changes or removes what it refers to.
  DocumentView view = view_of(open_document(params));
  if (method == "textDocument/hover") return hover(view, params);
  if (method == "textDocument/definition") return definition(view, params, uri);
  if (method == "textDocument/references") return references(view, params, uri);
  if (method == "textDocument/prepareRename") return prepare_rename(view, params);
  if (method == "textDocument/rename") {
    return rename(view, params, uri, analyse_program);
  }
  if (method == "textDocument/completion") return completion(view, params);
  if (method == "textDocument/documentSymbol") return document_symbols(view);
  if (method == "textDocument/semanticTokens/full") return semantic_tokens(view);
  if (method == "textDocument/formatting") return formatting(view);
  if (method == "textDocument/inlayHint") return inlay_hints(view, params);
  // Only foldingRange is left here; a name added to the set above without a branch of its own
  // would be answered with folding ranges.
  return folding_ranges(view);
}

Json Server::initialize(const Json& params) {
  if (initialized_) throw RequestError(error_code::kInvalidRequest, "initialize was sent twice");
  // UTF-16 is the protocol's default, used when the client offers no list or a list without utf-8.
  encoding_ = PositionEncoding::kUtf16;
  const Json* offered = nullptr;
  if (auto general = params.find("capabilities"); general != params.end() && general->is_object()) {
    if (auto g = general->find("general"); g != general->end() && g->is_object()) {
      if (auto e = g->find("positionEncodings"); e != g->end() && e->is_array()) offered = &*e;
    }
  }
  if (offered != nullptr) {
    for (const Json& name : *offered) {
      // UTF-8 wins wherever it stands in the list: an offer of utf-16, utf-8 still selects it.
      if (name == "utf-8") encoding_ = PositionEncoding::kUtf8;
    }
  }
  if (auto trace = params.find("trace"); trace != params.end() && trace->is_string()) {
    trace_ = trace->get<std::string>();
  }
  initialized_ = true;
  return {{"capabilities", capabilities(encoding_)},
          {"serverInfo", {{"name", "vorel2-lsp"}, {"version", kVersionText}}}};
}

void Server::handle_notification(const std::string& method, const Json& params) {
  // Tested before the life cycle flags, so exit works even without initialize or after shutdown.
  if (method == "exit") {
    exited_ = true;
    return;
  }
  if (!initialized_ || shutdown_) return;
  // A notification is never answered, not even when it fails.
  try {
    if (method == "textDocument/didOpen") {
      did_open(params);
    } else if (method == "textDocument/didChange") {
      did_change(params);
    } else if (method == "textDocument/didClose") {
      did_close(params);
    } else if (method == "textDocument/didSave") {
      // A save leaves the analysis valid, so publishing again normally reuses it without
      // assembling.
      if (documents_.contains(uri_param(params))) due_.insert(uri_param(params));
    } else if (method == "$/setTrace") {
      trace_ = params.value("value", trace_);
    }
    // initialized and $/cancelRequest need nothing here (the loop takes
    // cancellations as they arrive); other notifications are ignored.
  } catch (const std::exception&) {
  }
}

void Server::did_open(const Json& params) {
  const Json& item = params.at("textDocument");
  std::string uri = item.at("uri").get<std::string>();
  OpenDocument& open = documents_[uri];
  open.document = TextDocument(item.at("text").get<std::string>(), item.value("version", 0));
  // The version alone would not do: a document opened again under the same version number may have
  // other text.
  open.analysed = false;
  due_.insert(uri);
}

void Server::did_change(const Json& params) {
  const Json& item = params.at("textDocument");
  std::string uri = item.at("uri").get<std::string>();
  auto found = documents_.find(uri);
  if (found == documents_.end()) return;
  TextDocument& document = found->second.document;
  // The changes apply in order, each range counting in the text that the changes before it have
  // left. A change without a range replaces the whole text.
  for (const Json& change : params.at("contentChanges")) {
    std::string text = change.at("text").get<std::string>();
    if (auto range = change.find("range"); range != change.end()) {
      const Json& start = range->at("start");
      const Json& end = range->at("end");
      document.replace({{start.at("line").get<int>(), start.at("character").get<int>()},
                        {end.at("line").get<int>(), end.at("character").get<int>()}},
                       text, encoding_);
    } else {
      document.replace_all(std::move(text));
    }
  }
  // Without a version the old number stays, and only the cleared flag below makes view_of assemble
  // the new text.
  document.set_version(item.value("version", document.version()));
  found->second.analysed = false;
  due_.insert(uri);
}

void Server::did_close(const Json& params) {
  std::string uri = uri_param(params);
  if (documents_.erase(uri) == 0) return;
  // Left in the set, the name would keep diagnostics_due true and cost the loop a needless round.
  due_.erase(uri);
  // The problems of a closed document go with it.
  send({{"jsonrpc", "2.0"},
        {"method", "textDocument/publishDiagnostics"},
        {"params", {{"uri", uri}, {"diagnostics", Json::array()}}}});
}

Server::OpenDocument& Server::open_document(const Json& params) {
  auto found = documents_.find(uri_param(params));
  if (found == documents_.end()) {
    throw RequestError(error_code::kInvalidParams, "the document is not open");
  }
  return found->second;
}

DocumentView Server::view_of(OpenDocument& open) {
  // Requests on an unchanged document share one analysis: a hover and then a definition on version
  // 7 assemble it once.
  if (!open.analysed || open.analysed_version != open.document.version()) {
    open.analysis = std::make_shared<const ProgramAnalysis>(analyse_program(open.document.text()));
    open.analysed_version = open.document.version();
    open.analysed = true;
  }
  return {open.document, *open.analysis, encoding_};
}

// The version sent along tells the client which text the findings belong to.
void Server::publish_diagnostics(const std::string& uri, OpenDocument& open) {
  DocumentView view = view_of(open);
  send({{"jsonrpc", "2.0"},
        {"method", "textDocument/publishDiagnostics"},
        {"params",
         {{"uri", uri},
          {"version", open.document.version()},
          {"diagnostics", diagnostics(view, uri)}}}});
}

void Server::publish_due_diagnostics() {
  std::set<std::string> due;
  // The set is emptied before any work, so a document whose publishing fails is not tried again
  // until it is next marked; otherwise diagnostics_due would stay true and the loop would retry
  // without end.
  due.swap(due_);
  for (const std::string& uri : due) {
    auto found = documents_.find(uri);
    if (found == documents_.end()) continue;
    try {
      // A failure costs this document its diagnostics, while the others in the set still get
      // theirs.
      publish_diagnostics(uri, found->second);
    } catch (const std::exception&) {
    } catch (const FatalError&) {
    }
  }
}

}  // namespace vorel2::lsp
