// Diagnostics as the document is typed: every error and warning of the
// assembler on its field, for the version it was found in.
#include <gtest/gtest.h>

#include "lsp_client.h"

namespace vorel2::lsp_test {
namespace {

// Every note gets the same location, so the caller supplies one range for the whole explanation.
// Starting from Json::array() makes an empty note list come out as [] and not as null.
Json related(const std::string& uri, const Json& where, const std::vector<std::string>& notes) {
  Json list = Json::array();
  for (const std::string& note : notes)
    list.push_back({{"location", {{"uri", uri}, {"range", where}}}, {"message", note}});
  return list;
}

// "LOAD ö€, zz": ö is two bytes and one UTF-16 unit, € three bytes and one
// unit, so the operands stand at different columns in the two encodings.
Json encoding_diagnostics(const std::string& uri, const Json& first, const Json& second) {
  // The ranges are the only part the caller chooses, because the texts must be the same whichever
  // encoding was agreed. The tests compare the whole array for equality, so the order of the
  // diagnostics, the order of the notes and the absence of further members all count. The document
  // holds zz in lower case, while the expected texts quote it as ZZ.
  return Json::array(
      {{{"range", first},
        {"severity", 1},
        {"code", "invalid-register"},
        {"source", "vorel2"},
        {"message", "unknown register name '\xc3\xb6\xe2\x82\xac'"},
        {"relatedInformation", related(uri, first,
                                       {"Invalid register name: \xc3\xb6\xe2\x82\xac",
                                        "Default register names are in the range 's00' to 's1F'.",
                                        "Note that NAMEREG directive replaces the default name,",
                                        "so check that user defined register names are consistent.",
                                        "User defined register names are case sensitive."})}},
       {{"range", second},
        {"severity", 1},
        {"code", "invalid-constant"},
        {"source", "vorel2"},
        {"message", "value 'ZZ' is not a hexadecimal number: a constant is 00 to FF"},
        {"relatedInformation",
         related(uri, second,
                 {"Constant value 'ZZ' is not valid.",
                  "Absolute values must be specified as 2-digits hexadecimal",
                  "in the range '00' to 'FF'.",
                  "The second operand may also be a valid register name or",
                  "constant label. Default register names are in the range", "'s00' to 's1F'.",
                  "Note that NAMEREG directive replaces the default name,",
                  "so check that user defined register names are consistent.",
                  "Constant labels are defined using the CONSTANT directive.",
                  "All user defined labels and names are case sensitive."})}}});
}

// Both blocks open the same text under the same version and differ only in what the client offers
// at initialize. Each starts its own server, since the encoding is agreed once per session.
TEST(Diagnostics, ColumnsCountUtf16UnitsOrUtf8BytesAsAgreed) {
  const std::string uri = "file:///work/enc.dvl";
  // In UTF-16 the first operand takes columns 5 to 7, and after the comma and the space zz stands
  // at 9 to 11. In UTF-8 the same operand is 2 + 3 = 5 bytes long, so it ends at 10 and zz moves
  // to 12 to 14.
  const std::string text = "LOAD \xc3\xb6\xe2\x82\xac, zz\n";
  {
    LspClient client(server_command());
    client.initialize();
    client.open(uri, text, 3);
    Json params = client.diagnostics_for(uri, 3);
    EXPECT_EQ(params.at("version"), 3);
    EXPECT_EQ(params.at("diagnostics"), encoding_diagnostics(uri, range(0, 5, 7), range(0, 9, 11)));
  }
  {
    LspClient client(server_command());
    // Naming utf-8 here is what switches the columns to bytes; without the offer, as in the block
    // above, they count UTF-16 units.
    client.initialize({{"general", {{"positionEncodings", {"utf-8", "utf-16"}}}}});
    client.open(uri, text, 3);
    Json params = client.diagnostics_for(uri, 3);
    EXPECT_EQ(params.at("diagnostics"),
              encoding_diagnostics(uri, range(0, 5, 10), range(0, 12, 14)));
  }
}

// Severity 2 is a warning and 1 an error in the protocol. The expected warnings have no
// relatedInformation, and since whole lists are compared, a server that added it would fail here.
TEST(Diagnostics, WarningsCarryTheirNamesAndErrorsTheirKind) {
  LspClient client(server_command());
  client.initialize();
  const std::string warned = "file:///work/w.dvl";
  client.open(warned,
              "start: LOAD s00, 01\nnever: JUMP start\nCONSTANT k, 05\nNAMEREG s01, spare\n");
  Json expected = Json::array({{{"range", range(1, 0, 5)},
                                {"severity", 2},
                                {"code", "unused-label"},
                                {"source", "vorel2"},
                                {"message", "label 'never' is not used by any JUMP or CALL"}},
                               {{"range", range(2, 9, 10)},
                                {"severity", 2},
                                {"code", "unused-constant"},
                                {"source", "vorel2"},
                                {"message", "constant 'k' is not used by any operand"}},
                               {{"range", range(3, 13, 18)},
                                {"severity", 2},
                                {"code", "unused-register"},
                                {"source", "vorel2"},
                                {"message", "register name 'spare' is not used by any operand"}}});
  EXPECT_EQ(client.diagnostics_for(warned, 1).at("diagnostics"), expected);

  const std::string faulty = "file:///work/e.dvl";
  // The labels 'unused' and 'x' are referred to by nothing, yet only the error is expected: a
  // document that fails to assemble gets no warnings about unused names. The faulty operand
  // follows two spaces, JUMP and one more space, hence columns 7 to 11.
  client.open(faulty, "unused: LOAD s00, 01\n  JUMP here\nx: RETURN\n");
  Json where = range(1, 7, 11);
  expected = Json::array(
      {{{"range", where},
        {"severity", 1},
        {"code", "unknown-label"},
        {"source", "vorel2"},
        {"message", "unknown label 'here'"},
        {"relatedInformation",
         related(faulty, where,
                 {"Address is not 3-digits: here", "Provide an absolute address or matching label.",
                  "Note that labels are case sensitive.",
                  "Absolute address must be in range '000' to '3FF'"})}}});
  // The first document is still open in this session; diagnostics_for picks out the publication by
  // its uri.
  EXPECT_EQ(client.diagnostics_for(faulty, 1).at("diagnostics"), expected);
}

TEST(Diagnostics, EveryVersionIsPublishedAlsoWhenNothingChanged) {
  LspClient client(server_command());
  client.initialize();
  const std::string uri = "file:///work/clean.dvl";
  client.open(uri, "; nothing yet\nRETURN\n", 1);
  Json first = client.diagnostics_for(uri, 1);
  // The whole params object is compared here, so the uri and the version must be present and
  // nothing else may be added.
  EXPECT_EQ(first,
            Json::parse(R"({"uri": "file:///work/clean.dvl", "version": 1, "diagnostics": []})"));
  // A change inside the comment leaves the list as it was; it is published again.
  client.notify("textDocument/didChange",
                {{"textDocument", {{"uri", uri}, {"version", 2}}},
                 {"contentChanges", {{{"range", range(0, 2, 9)}, {"text", "still"}}}}});
  // Replacing columns 2 to 9 turns "nothing" into "still". The wait for version 2 can't be met by
  // the publication of version 1, which diagnostics_for would pass over.
  EXPECT_EQ(client.diagnostics_for(uri, 2).at("diagnostics"), Json::array());
  // Saving publishes the current version once more; closing clears the list.
  client.notify("textDocument/didSave", {{"textDocument", {{"uri", uri}}}});
  // The earlier publication of version 2 was already consumed above, so this call can only be met
  // by a second one.
  EXPECT_EQ(client.diagnostics_for(uri, 2).at("version"), 2);
  client.notify("textDocument/didClose", {{"textDocument", {{"uri", uri}}}});
  // Read with next_notification because diagnostics_for would skip a publication that has no
  // version member or a lower one. It takes whichever publication comes next, so the one caused by
  // saving must have been consumed before.
  Json closed = client.next_notification("textDocument/publishDiagnostics");
  EXPECT_EQ(closed.at("params").at("diagnostics"), Json::array());
}

// The names are a word, one that starts with a digit and holds an escaped space and hyphens, and
// an unsaved document with no path or extension. None of them may lead to a diagnostic about the
// name.
TEST(Diagnostics, TheFileNameIsNoHdlName) {
  LspClient client(server_command());
  client.initialize();
  for (const char* uri :
       {"file:///work/begin.dvl", "file:///work/1%20not-a-name.dvl", "untitled:Untitled-1"}) {
    client.open(uri, "RETURN\n");
    EXPECT_EQ(client.diagnostics_for(uri, 1).at("diagnostics"), Json::array()) << uri;
  }
}

// Counts publications to show that the server joins waiting changes. The exact number depends on
// timing, so the test sets only an upper bound.
TEST(Diagnostics, ABurstOfChangesIsAssembledOnceForItsLastVersion) {
  LspClient client(server_command());
  client.initialize();
  const std::string uri = "file:///work/burst.dvl";
  client.open(uri, "RETURN ;", 1);
  // Waiting for version 1 keeps its publication out of the count below.
  client.diagnostics_for(uri, 1);
  // 200 characters typed in one go; then a fault, typed last.
  const int changes = 200;
  std::string bytes;
  // An empty range inserts. The text is 8 characters long, so the first x goes in at column 8 as
  // version 2 and the last at column 207 as version 201, each one right behind the x before it.
  for (int i = 0; i < changes; ++i) bytes += framed_change(uri, 2 + i, range(0, 8 + i, 8 + i), "x");
  client.send_raw(bytes);
  // A change without a range replaces the whole text. Version 500 lies well above 201, so the loop
  // below can tell the final state from the others.
  client.notify("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", 500}}},
                                           {"contentChanges", {{{"text", "JUMP nowhere\n"}}}}});
  int published = 0;
  for (;;) {
    Json message = client.next_notification("textDocument/publishDiagnostics");
    // A null message means that next_notification timed out and has recorded the failure; without
    // this stop the loop would go on waiting.
    ASSERT_FALSE(message.is_null());
    ++published;
    if (message["params"]["version"] == 500) {
      EXPECT_EQ(message["params"]["diagnostics"].size(), 1u);
      break;
    }
  }
  // The count includes the final publication, so up to 18 intermediate ones are accepted for 201
  // changes.
  EXPECT_LT(published, 20) << "each change was assembled on its own";
}

}  // namespace
}  // namespace vorel2::lsp_test
