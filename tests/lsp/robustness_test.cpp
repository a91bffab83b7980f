// Inputs no editor should send, and loads it might: the server answers or
// drops them and goes on, and its memory stays bounded.
#include <gtest/gtest.h>

#include "lsp_client.h"

namespace vorel2::lsp_test {
namespace {

// The server is alive and knows the document as it is now.
void expect_alive(LspClient& client) {
  const std::string uri = "file:///work/alive.dvl";
  client.open(uri, "here: RETURN\n");
  Json answer = client.request("textDocument/hover", at(uri, 0, 1));
  ASSERT_TRUE(answer.contains("result")) << answer;
  EXPECT_EQ(answer["result"]["contents"]["value"], "label `here`: address `000`");
}

TEST(Robustness, LargeDocumentsLongLinesAndNulBytes) {
  LspClient client(server_command());
  client.initialize();
  struct Case {
    const char* what;
    std::string text;
  };
  std::string big;
  while (big.size() < 10u << 20)
    big += "loop: ADD s00, 01 ; a comment that makes the line longer\n";
  const Case cases[] = {
      {"a document of 10 MB", big},
      {"a line of 1 MB", std::string(1u << 20, 'x') + "\nRETURN\n"},
      {"a comment of 1 MB", "; " + std::string(1u << 20, 'c') + "\nRETURN\n"},
      {"NUL bytes", std::string("LOAD s00,\0 01\n\0\0\0\nRETURN\0\n", 25)},
  };
  int version = 1;
  for (const Case& c : cases) {
    const std::string uri = "file:///work/load.dvl";
    client.open(uri, c.text, version);
    Json params = client.diagnostics_for(uri, version);
    EXPECT_EQ(params.value("version", -1), version) << c.what;
    Json hover = client.request("textDocument/hover", at(uri, 0, 1));
    EXPECT_TRUE(hover.contains("result")) << c.what;
    Json tokens =
        client.request("textDocument/semanticTokens/full", {{"textDocument", {{"uri", uri}}}});
    EXPECT_TRUE(tokens.contains("result")) << c.what;
    client.notify("textDocument/didClose", {{"textDocument", {{"uri", uri}}}});
    ++version;
  }
  expect_alive(client);
  if (memory_bound_checked()) {
    long peak = client.peak_memory_kib();
    EXPECT_GT(peak, 0);
    EXPECT_LT(peak, 200 * 1024) << "peak memory " << peak << " KiB";
  }
}

TEST(Robustness, InvalidUtf8AndOddPositionsAreAnsweredAndTheServerGoesOn) {
  LspClient client(server_command());
  client.initialize();
  // Invalid UTF-8 inside a JSON string: the body is no valid JSON text.
  std::string body =
      "{\"jsonrpc\":\"2.0\",\"method\":\"textDocument/didOpen\",\"params\":{\"textDocument\":"
      "{\"uri\":\"file:///work/bad.dvl\",\"version\":1,\"text\":\"LOAD \xff\xfe s00\"}}}";
  client.send_raw(framed(body));
  std::optional<Json> answer = client.next_message(patience());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->at("error").at("code"), -32700);
  // Positions past the end, negative or enormous, give an answer each.
  const std::string uri = "file:///work/odd.dvl";
  client.open(uri, "LOAD \xc3\xb6, 01\n");
  for (Json position :
       {Json{{"line", 1000000}, {"character", 0}}, Json{{"line", 0}, {"character", 2147483647}},
        Json{{"line", -1}, {"character", -1}}, Json{{"line", 0}, {"character", 6}}}) {
    for (const char* method :
         {"textDocument/hover", "textDocument/definition", "textDocument/completion",
          "textDocument/references", "textDocument/prepareRename"}) {
      Json params = {{"textDocument", {{"uri", uri}}}, {"position", position}};
      Json reply = client.request(method, params);
      EXPECT_TRUE(reply.contains("result") || reply.contains("error")) << method << " " << position;
    }
  }
  // An edit whose range runs past the end or backwards still leaves a document.
  client.notify(
      "textDocument/didChange",
      {{"textDocument", {{"uri", uri}, {"version", 2}}},
       {"contentChanges",
        {{{"range",
           {{"start", {{"line", 5}, {"character", 3}}}, {"end", {{"line", 0}, {"character", 1}}}}},
          {"text", "x"}}}}});
  EXPECT_EQ(client.diagnostics_for(uri, 2).value("version", -1), 2);
  expect_alive(client);
}

TEST(Robustness, TenThousandChangesInARow) {
  LspClient client(server_command());
  client.initialize();
  const std::string uri = "file:///work/typed.dvl";
  client.open(uri, "start: LOAD s00, 01\n       JUMP start\n; ", 1);
  const int changes = 10000;
  std::string bytes;
  for (int i = 0; i < changes; ++i) {
    // Each change types one character at the end of the comment.
    bytes += framed_change(uri, 2 + i, range(2, 2 + i, 2 + i), "a");
    if (bytes.size() > 60000) {
      client.send_raw(bytes);
      bytes.clear();
      // Take what the server has published so far, so that its pipe never fills.
      while (client.next_message(std::chrono::milliseconds(0))) {
      }
    }
  }
  client.send_raw(bytes);
  Json last = client.diagnostics_for(uri, changes + 1);
  EXPECT_EQ(last.value("version", -1), changes + 1);
  EXPECT_EQ(last.value("diagnostics", Json()), Json::array());
  Json symbols = client.request("textDocument/foldingRange", {{"textDocument", {{"uri", uri}}}});
  EXPECT_TRUE(symbols.contains("result"));
  if (memory_bound_checked()) {
    EXPECT_LT(client.peak_memory_kib(), 200 * 1024);
  }
}

}  // namespace
}  // namespace vorel2::lsp_test
