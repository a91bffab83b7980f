// The life cycle and the base protocol, as a client meets them: the
// handshake, the errors of the protocol, malformed input, and the exit
// status.
#include <gtest/gtest.h>

#include "lsp_client.h"

namespace vorel2::lsp_test {
namespace {

// at() throws when a member is missing, so an answer that carries a result where an error was
// expected fails the test instead of giving a made-up code.
int error_code_of(const Json& answer) { return answer.at("error").at("code").get<int>(); }

// Checks the values that a client relies on to decide what to send, then ends the session in the
// regular order, which must give status 0.
TEST(Lifecycle, InitializeNamesTheServerAndItsCapabilities) {
  LspClient client(server_command());
  Json answer = client.initialize();
  const Json& result = answer.at("result");
  EXPECT_EQ(result.at("serverInfo"), Json::parse(R"({"name": "vorel2-lsp", "version": "1.20"})"));
  const Json& capabilities = result.at("capabilities");
  // 2 is incremental synchronisation: changes arrive as ranges with their replacement, as the
  // diagnostics tests send them.
  EXPECT_EQ(capabilities.at("textDocumentSync").at("change"), 2);
  EXPECT_EQ(capabilities.at("textDocumentSync").at("openClose"), true);
  // This client offered no encodings, and the protocol then prescribes utf-16.
  EXPECT_EQ(capabilities.at("positionEncoding"), "utf-16");
  // Only the presence of these members is checked, as a provider may be given as a boolean or as
  // an object with options.
  for (const char* provider :
       {"hoverProvider", "definitionProvider", "referencesProvider", "renameProvider",
        "completionProvider", "documentSymbolProvider", "semanticTokensProvider",
        "documentFormattingProvider", "inlayHintProvider", "foldingRangeProvider"}) {
    EXPECT_TRUE(capabilities.contains(provider)) << provider;
  }
  EXPECT_EQ(capabilities.at("renameProvider").at("prepareProvider"), true);
  // Semantic tokens refer to the legend by index, so the order of the names is part of the
  // contract: 0 stands for keyword and 7 for comment. Moving an entry would recolour tokens
  // without any other sign.
  EXPECT_EQ(capabilities.at("semanticTokensProvider").at("legend"),
            Json::parse(R"({"tokenTypes": ["keyword", "macro", "variable", "enumMember", "function",
                                           "enum", "number", "comment"],
                            "tokenModifiers": ["declaration", "defaultLibrary"]})"));
  client.request("shutdown", nullptr);
  client.notify("exit", nullptr);
  EXPECT_EQ(client.wait_exit(patience()), 0);
}

// The position in the client's list doesn't matter: utf-8 is chosen even when it stands second. An
// offer holding only utf-32 falls back to utf-16.
TEST(Lifecycle, Utf8IsTakenWhenTheClientOffersIt) {
  struct Case {
    Json offered;
    const char* taken;
  };
  for (const Case& c :
       {Case{Json::array({"utf-16", "utf-8"}), "utf-8"}, Case{Json::array({"utf-32"}), "utf-16"},
        Case{Json::array({"utf-16"}), "utf-16"}}) {
    // A new server for each case, because a session accepts initialize only once.
    LspClient client(server_command());
    Json answer = client.initialize({{"general", {{"positionEncodings", c.offered}}}});
    EXPECT_EQ(answer["result"]["capabilities"]["positionEncoding"], c.taken) << c.offered;
  }
}

TEST(Lifecycle, ExitStatusTellsWhetherShutdownCameFirst) {
  {
    LspClient client(server_command());
    client.initialize();
    // The result must be present and null; at() would throw if the member were left out.
    EXPECT_EQ(client.request("shutdown", nullptr).at("result"), nullptr);
    // After shutdown every request is refused.
    EXPECT_EQ(error_code_of(client.request("textDocument/hover", Json::object())), -32600);
    client.notify("exit", nullptr);
    EXPECT_EQ(client.wait_exit(patience()), 0);
  }
  {
    LspClient client(server_command());
    client.initialize();
    client.notify("exit", nullptr);
    // Exit without a shutdown before it is an abnormal end, which the protocol reports as status
    // 1.
    EXPECT_EQ(client.wait_exit(patience()), 1);
  }
}

// Deliberately leaves out client.initialize(), so that the server is met in its first state.
TEST(Lifecycle, RequestsBeforeInitializeAreRefusedAndNotificationsDropped) {
  LspClient client(server_command());
  client.notify(
      "textDocument/didOpen",
      {{"textDocument",
        {{"uri", "file:///a.dvl"}, {"languageId", "vorel2"}, {"version", 1}, {"text", "x"}}}});
  // request_with_id puts messages that don't match into the pending queue. Had the notification
  // above been answered, that answer would wait there and show up in next_message below.
  Json answer = client.request_with_id(7, "textDocument/hover", Json::object());
  // -32002 is the protocol's code for a server that is not yet initialized.
  EXPECT_EQ(error_code_of(answer), -32002);
  EXPECT_EQ(answer.at("id"), 7);
  // The notification got no answer: the next message is the initialize result.
  std::optional<Json> next;
  // Sent by hand and not through initialize(), which would set aside a stray message while looking
  // for its own answer. Here the very next message has to be the one with id 8.
  client.send({{"jsonrpc", "2.0"},
               {"id", 8},
               {"method", "initialize"},
               {"params", {{"capabilities", Json::object()}}}});
  next = client.next_message(patience());
  ASSERT_TRUE(next);
  EXPECT_EQ(next->at("id"), 8);
  EXPECT_TRUE(next->contains("result"));
  // A second initialize is refused.
  EXPECT_TRUE(client.request("initialize", {{"capabilities", Json::object()}}).contains("error"));
}

// All cases run one after another on a single connection, so each one also shows that the server
// found its way back to a message boundary after the case before. The codes are those of JSON-RPC:
// -32700 parse error, -32600 invalid request, -32601 unknown method and -32602 invalid params.
TEST(Lifecycle, ProtocolErrorsAreAnsweredAndTheServerGoesOn) {
  LspClient client(server_command());
  client.initialize();
  struct Case {
    const char* what;
    // Exactly what goes down the pipe, header included. Cases about the body use framed() for a
    // correct header, while cases about the header spell it out.
    std::string bytes;
    int code;
  };
  // A hundred well-formed header lines, so that their number is the only thing to object to.
  std::string many_header_lines;
  for (int i = 0; i < 100; ++i) many_header_lines += "X-" + std::to_string(i) + ": y\r\n";
  const Case cases[] = {
      {"unknown method", framed(R"({"jsonrpc":"2.0","id":1,"method":"textDocument/noSuchThing"})"),
       -32601},
      {"body that is not JSON", framed(R"({"jsonrpc":"2.0","id":2,"meth)"), -32700},
      {"JSON that is no object", framed(R"([1, 2, 3])"), -32600},
      {"no jsonrpc member", framed(R"({"id":3,"method":"shutdown"})"), -32600},
      {"method that is no text", framed(R"({"jsonrpc":"2.0","id":4,"method":5})"), -32600},
      {"id that is an object", framed(R"({"jsonrpc":"2.0","id":{},"method":"shutdown"})"), -32600},
      {"header without Content-Length", "Content-Type: x\r\n\r\n", -32700},
      {"Content-Length that is no number", "Content-Length: 12a\r\n\r\n{}", -32700},
      {"header line without a colon", "Content-Length 5\r\n\r\n", -32700},
      // The length is known, so the body is passed over: were it read as a
      // header, the request after it would be lost.
      {"faulty header of a known length", "Content-Length: 2\r\nno colon\r\n\r\n{}", -32700},
      {"the request after it",
       framed(R"({"jsonrpc":"2.0","id":8,"method":"textDocument/noSuchThing"})"), -32601},
      // Headers are bounded: a line of 1 MB and a hundred lines are answered, not kept.
      {"header line longer than the limit",
       "X-Long: " + std::string(1 << 20, 'a') + "\r\nContent-Length: 2\r\n\r\n{}", -32700},
      {"too many header lines", many_header_lines + "Content-Length: 2\r\n\r\n{}", -32700},
      {"the request after them",
       framed(R"({"jsonrpc":"2.0","id":9,"method":"textDocument/noSuchThing"})"), -32601},
      {"params that are a number",
       framed(R"({"jsonrpc":"2.0","id":5,"method":"textDocument/hover","params":3})"), -32600},
      {"params of the wrong shape",
       framed(
           R"({"jsonrpc":"2.0","id":6,"method":"textDocument/hover","params":{"textDocument":5}})"),
       -32602},
      {"request on a document that is not open",
       framed(
           R"({"jsonrpc":"2.0","id":7,"method":"textDocument/hover","params":{"textDocument":{"uri":"file:///none.dvl"},"position":{"line":0,"character":0}}})"),
       -32602},
  };
  for (const Case& c : cases) {
    client.send_raw(c.bytes);
    // Answers are matched by order and not by id, since several cases carry no usable id. A case
    // must therefore produce one answer; a second one would be taken for that of the next case.
    std::optional<Json> answer = client.next_message(patience());
    // Stops the test, because after a missing answer the remaining ones could no longer be
    // assigned to their cases.
    ASSERT_TRUE(answer) << c.what;
    ASSERT_TRUE(answer->contains("error")) << c.what << ": " << *answer;
    EXPECT_EQ(error_code_of(*answer), c.code) << c.what;
    // A missing message counts as empty here, so both fail.
    EXPECT_FALSE(answer->at("error").value("message", "").empty()) << c.what;
  }
  // Notifications are never answered, known or not, well-formed or not:
  // the answer that comes next is the one of the request after them.
  client.notify("$/setTrace", {{"value", "verbose"}});
  // No request has the id 999; cancelling something unknown must pass in silence.
  client.notify("$/cancelRequest", {{"id", 999}});
  client.notify("workspace/noSuchNotification", Json::object());
  client.notify("textDocument/didChange", {{"textDocument", 5}});
  // The id is a string this time, which JSON-RPC allows as well as a number, and it has to come
  // back unchanged to be recognised.
  Json answer = client.request_with_id("last", "shutdown", nullptr);
  EXPECT_EQ(answer.at("result"), nullptr);
  client.notify("exit", nullptr);
  EXPECT_EQ(client.wait_exit(patience()), 0);
}

// Only the header is sent, and none of the announced bytes follow. An answer can thus come only
// from a server that judges the length before it reads the body.
TEST(Lifecycle, AnOversizedBodyIsSkippedAndTheNextMessageRead) {
  LspClient client(server_command());
  client.initialize();
  // Far above the limit; the server must not wait for the bytes or keep them.
  client.send_raw("Content-Length: 999999999999\r\n\r\n");
  std::optional<Json> answer = client.next_message(patience());
  ASSERT_TRUE(answer);
  EXPECT_EQ(error_code_of(*answer), -32700);
}

TEST(Lifecycle, ACancelledRequestIsAnsweredAsCancelled) {
  LspClient client(server_command());
  client.initialize();
  // A long document keeps the server busy with the first hover while the
  // second request and its cancellation arrive.
  std::string text;
  // Makes 2000 lines of source. The running number keeps the labels distinct, so the document has
  // no duplicate definitions.
  for (int i = 0; i < 1000; ++i)
    text += "ADD s00, 01\nlabel" + std::to_string(i) + ": LOAD s01, 02\n";
  Json hover = {{"textDocument", {{"uri", "file:///long.dvl"}}},
                {"position", {{"line", 0}, {"character", 1}}}};
  // Everything is collected into one string and sent in one go, so that the cancellation follows
  // closely behind the request it is meant for. Separate sends would give the server time to
  // answer id 2 first.
  std::string bytes;
  auto message = [](const Json& json) { return framed(json.dump()); };
  bytes += message({{"jsonrpc", "2.0"},
                    {"method", "textDocument/didOpen"},
                    {"params",
                     {{"textDocument",
                       {{"uri", "file:///long.dvl"},
                        {"languageId", "vorel2"},
                        {"version", 1},
                        {"text", text}}}}}});
  bytes +=
      message({{"jsonrpc", "2.0"}, {"id", 1}, {"method", "textDocument/hover"}, {"params", hover}});
  bytes +=
      message({{"jsonrpc", "2.0"}, {"id", 2}, {"method", "textDocument/hover"}, {"params", hover}});
  // A cancellation is a notification: the id of the request stands in its params, not at the top
  // level.
  bytes += message({{"jsonrpc", "2.0"}, {"method", "$/cancelRequest"}, {"params", {{"id", 2}}}});
  client.send_raw(bytes);
  Json second;
  // Passes over the diagnostics of the opened document and the answer to id 1, in whatever order
  // they come.
  for (;;) {
    std::optional<Json> message = client.next_message(patience());
    ASSERT_TRUE(message);
    // Notifications have no id; the null default then compares unequal to 2.
    if (message->value("id", Json()) == 2) {
      second = *message;
      break;
    }
  }
  // -32800 is the protocol's code for a cancelled request. Even then the request gets its answer,
  // so the client is not left waiting.
  EXPECT_EQ(error_code_of(second), -32800);
}

}  // namespace
}  // namespace vorel2::lsp_test
