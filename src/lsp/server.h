// The language server: the life cycle, the open documents and the dispatch
// of every request and notification to its handler. It is given message
// bodies one at a time and hands its answers and notifications to `send`;
// the loop around it (server_loop.h) reads and writes the stream.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "lsp/message_framing.h"
#include "lsp/program_analysis.h"
#include "lsp/protocol.h"
#include "lsp/text_document.h"

namespace vorel2::lsp {

class Server {
 public:
  /// Takes the JSON text of one message.
  using Send = std::function<void(std::string_view body)>;
  /// True when the client has cancelled the request of this id.
  using Cancelled = std::function<bool(const Json& id)>;

  Server(Send send, Cancelled cancelled);

  /// Handles one frame of the reader: a message, or a malformed one.
  void receive(const Frame& frame);

  /// After `exit`: the process ends with this status.
  bool exited() const { return exited_; }
  int exit_status() const { return shutdown_ ? 0 : 1; }

  /// Documents changed since their diagnostics were last published.
  bool diagnostics_due() const { return !due_.empty(); }
  /// Assembles every such document once and publishes its diagnostics.
  void publish_due_diagnostics();

 private:
  struct OpenDocument {
    TextDocument document;
    std::shared_ptr<const ProgramAnalysis> analysis;
    int analysed_version = 0;
    bool analysed = false;
  };

  void handle(const Json& message);
  void handle_request(const Json& id, const std::string& method, const Json& params);
  void handle_notification(const std::string& method, const Json& params);
  /// A result as JSON, or as its JSON text where that is much smaller.
  struct Reply {
    Reply(Json value) : json(std::move(value)) {}
    Reply(std::string value) : text(std::move(value)) {}
    Json json;
    std::optional<std::string> text;
  };
  Reply answer(const std::string& method, const Json& params);
  void send(const Json& message);
  Json initialize(const Json& params);

  void did_open(const Json& params);
  void did_change(const Json& params);
  void did_close(const Json& params);

  OpenDocument& open_document(const Json& params);
  DocumentView view_of(OpenDocument& open);
  void publish_diagnostics(const std::string& uri, OpenDocument& open);

  void send_error(const Json& id, int code, const std::string& message);

  Send send_;
  Cancelled cancelled_;
  bool initialized_ = false;
  bool shutdown_ = false;
  bool exited_ = false;
  std::string trace_ = "off";
  PositionEncoding encoding_ = PositionEncoding::kUtf16;
  std::map<std::string, OpenDocument> documents_;
  std::set<std::string> due_;
};

}  // namespace vorel2::lsp
