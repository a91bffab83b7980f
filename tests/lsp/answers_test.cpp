// What the server answers about a document: a table of documents and cursor
// positions, each with the exact answer it must get.
#include <gtest/gtest.h>

#include "lsp_client.h"

namespace vorel2::lsp_test {
namespace {

// The document that the tests share. Tests that need other text open a URI of their own, so the
// positions counted in kCounter hold for each test, in whatever order they run.
const char kUri[] = "file:///work/counter.dvl";

// Line numbers from 0 are written beside each line.
const char kCounter[] =
    "; counter: counts on the LEDs\n"  // 0
    "; and calls a delay\n"            // 1
    "CONSTANT led_port, 01\n"          // 2
    "NAMEREG s00, count\n"             // 3
    "start: LOAD count, 00\n"          // 4
    "loop:  OUTPUT count, led_port\n"  // 5
    "       CALL delay\n"              // 6
    "       ADD count, 01\n"           // 7
    "       JUMP NZ, loop\n"           // 8
    "       JUMP start\n"              // 9
    "\n"                               // 10
    "delay: LOAD s01, FF\n"            // 11
    "wait:  SUB s01, 01\n"             // 12
    "       JUMP NZ, wait\n"           // 13
    "       RETURN\n";                 // 14

// Runs all the tests against one server session. The tests go through result() or error(), which
// send a request, check which kind of answer came back and hand over only its payload, so the
// tables below compare plain JSON values.
class Answers : public testing::Test {
 protected:
  // Runs once, before the first test. The protocol wants initialize before any other request, so
  // the document can only be opened after it.
  static void SetUpTestSuite() {
    client_ = new LspClient(server_command());
    client_->initialize();
    client_->open(kUri, kCounter);
    client_->diagnostics_for(kUri, 1);
  }
  // Runs once, after the last test. Clearing the pointer leaves no stale address behind if the
  // suite is run again in the same process, as with --gtest_repeat.
  static void TearDownTestSuite() {
    delete client_;
    client_ = nullptr;
  }
  // Many cases expect a null result, and a missing one is turned into null too. The contains check
  // tells the two apart: an error answer fails here even when the caller then compares null with
  // null.
  static Json result(const std::string& method, const Json& params) {
    Json answer = client_->request(method, params);
    EXPECT_TRUE(answer.contains("result")) << method << ": " << answer;
    return answer.value("result", Json());
  }
  // The counterpart of result() for requests that must be refused. If no error came, the null
  // returned here makes the caller's value() throw, which ends that test.
  static Json error(const std::string& method, const Json& params) {
    Json answer = client_->request(method, params);
    EXPECT_TRUE(answer.contains("error")) << method << ": " << answer;
    return answer.value("error", Json());
  }
  // Static because googletest builds a new fixture object for each test, while the session has to
  // outlive them all.
  static LspClient* client_;
};
LspClient* Answers::client_ = nullptr;

// Builds the whole hover answer, so a case fails on a wrong range as well as on wrong text.
Json markdown(const std::string& value, const Json& where) {
  return {{"contents", {{"kind", "markdown"}, {"value", value}}}, {"range", where}};
}

TEST_F(Answers, Hover) {
  struct Case {
    int line, character;
    Json expected;
  };
  // ADD count, 01 is the fourth instruction, hence address 003. The bit groups joined give 00 1000
  // 0000 0000 0001, which is 08001: count is s00, so the register field is 00000, and the last
  // eight bits hold the operand 01.
  const std::string add =
      "address `003`, code `08001`\n\n`00 100 00000 00000001`\n\n"
      "ADD: sX := sX + operand; Z set when the result is 0, C set on a carry out";
  // JUMP NZ, loop: the 1 after 1101 0 marks the jump as conditional, 01 is the NZ test and the
  // last ten bits are loop's address 001. Joined, they read 11 0101 0100 0000 0001, or 35401.
  const std::string jump =
      "address `004`, code `35401`\n\n`1101 0 1 01 0000000001`\n\n"
      "JUMP: goes to the address (when the flag test holds); Z and C unchanged";
  // LOAD s01, FF: register field 00001 and operand 11111111 give 001FF.
  const std::string load =
      "address `006`, code `001FF`\n\n`00 000 00001 11111111`\n\nLOAD: sX := operand; Z and C "
      "unchanged";
  const Case cases[] = {
      {5, 1, markdown("label `loop`: address `001`", range(5, 0, 4))},
      {8, 20, markdown("label `loop`: address `001`", range(8, 16, 20))},  // at the word's end
      {2, 10, markdown("constant `led_port`: value `01`", range(2, 9, 17))},
      {5, 25, markdown("constant `led_port`: value `01`", range(5, 21, 29))},
      {7, 12, markdown("register name `count`: register `s00`", range(7, 11, 16))},
      {3, 14, markdown("register name `count`: register `s00`", range(3, 13, 18))},
      {3, 9, markdown("register `s00`", range(3, 8, 11))},
      {7, 8, markdown(add, range(7, 7, 10))},
      {8, 8, markdown(jump, range(8, 7, 11))},
      {8, 13, markdown(jump, range(8, 12, 14))},  // the flag test is no name
      {11, 18, markdown(load, range(11, 17, 19))},
      {2, 3, markdown("```\nCONSTANT name, kk\n```", range(2, 0, 8))},
      {0, 5, nullptr},   // a comment
      {10, 0, nullptr},  // an empty line
      {14, 2, nullptr},  // blanks before the mnemonic
  };
  for (const Case& c : cases) {
    EXPECT_EQ(result("textDocument/hover", at(kUri, c.line, c.character)), c.expected)
        << "line " << c.line << " character " << c.character;
  }
}

TEST_F(Answers, HoverOfAStatementThatDoesNotAssembleShowsItsForms) {
  const std::string uri = "file:///work/broken.dvl";
  // LOAD lacks its second operand and JUMP its address, so neither has a code to show and the
  // forms of the mnemonic take its place. IN is no mnemonic, so it has no forms either.
  client_->open(uri, "LOAD s00\nJUMP\nIN s00, 01\n");
  EXPECT_EQ(result("textDocument/hover", at(uri, 0, 1)),
            markdown("```\nLOAD sX, kk\nLOAD sX, sY\n```", range(0, 0, 4)));
  EXPECT_EQ(result("textDocument/hover", at(uri, 1, 1)),
            markdown("```\nJUMP aaa\nJUMP Z|NZ|C|NC, aaa\n```", range(1, 0, 4)));
  EXPECT_EQ(result("textDocument/hover", at(uri, 2, 1)), nullptr);  // no such mnemonic
}

// Asks for the definition and the references from the same cursor, once on a use and once on the
// definition itself for loop; both must give the same places.
TEST_F(Answers, DefinitionAndReferences) {
  struct Case {
    int line, character;
    Json definition;
    std::vector<Json> uses;  // the definition first
  };
  // The protocol's Location: a range together with the document it lies in.
  auto place = [](const Json& where) { return Json{{"uri", kUri}, {"range", where}}; };
  const Case cases[] = {
      {8, 17, place(range(5, 0, 4)), {range(5, 0, 4), range(8, 16, 20)}},
      {5, 2, place(range(5, 0, 4)), {range(5, 0, 4), range(8, 16, 20)}},
      {7,
       12,
       place(range(3, 13, 18)),
       {range(3, 13, 18), range(4, 12, 17), range(5, 14, 19), range(7, 11, 16)}},
      {5, 25, place(range(2, 9, 17)), {range(2, 9, 17), range(5, 21, 29)}},
      {6, 13, place(range(11, 0, 5)), {range(11, 0, 5), range(6, 12, 17)}},
  };
  for (const Case& c : cases) {
    std::string where =
        "line " + std::to_string(c.line) + " character " + std::to_string(c.character);
    EXPECT_EQ(result("textDocument/definition", at(kUri, c.line, c.character)), c.definition)
        << where;
    Json params = at(kUri, c.line, c.character);
    params["context"] = {{"includeDeclaration", true}};
    Json with = Json::array(), without = Json::array();
    for (const Json& use : c.uses) with.push_back(place(use));
    // Starts at 1 to leave out the definition, which each case lists first.
    for (std::size_t i = 1; i < c.uses.size(); ++i) without.push_back(place(c.uses[i]));
    Json found = result("textDocument/references", params);
    // Sorts by line, then character, so that the test does not depend on where the server puts the
    // definition among the uses.
    std::sort(found.begin(), found.end(), [](const Json& a, const Json& b) {
      return std::make_pair(a["range"]["start"]["line"].get<int>(),
                            a["range"]["start"]["character"].get<int>()) <
             std::make_pair(b["range"]["start"]["line"].get<int>(),
                            b["range"]["start"]["character"].get<int>());
    });
    std::sort(with.begin(), with.end(), [](const Json& a, const Json& b) {
      return a["range"]["start"]["line"].get<int>() < b["range"]["start"]["line"].get<int>();
    });
    EXPECT_EQ(found, with) << where;
    params["context"]["includeDeclaration"] = false;
    // Compared unsorted, so without the declaration the uses must come in text order, as the table
    // lists them.
    EXPECT_EQ(result("textDocument/references", params), without) << where;
  }
  // No name, no definition.
  EXPECT_EQ(result("textDocument/definition", at(kUri, 7, 8)), nullptr);
  EXPECT_EQ(result("textDocument/definition", at(kUri, 12, 12)), nullptr);  // s01 is a register
}

// The cursor is on a use, in JUMP NZ, loop, yet the definition is edited too. The answer only
// proposes edits; nothing applies them, so the shared document keeps its text.
TEST_F(Answers, RenameEditsEveryUseAndTheDefinition) {
  Json params = at(kUri, 8, 17);
  params["newName"] = "again";
  Json edits = Json::array({{{"range", range(5, 0, 4)}, {"newText", "again"}},
                            {{"range", range(8, 16, 20)}, {"newText", "again"}}});
  EXPECT_EQ(result("textDocument/rename", params), Json({{"changes", {{kUri, edits}}}}));
  // The range is that of the word under the cursor, not of the definition, and the placeholder is
  // the present name.
  EXPECT_EQ(result("textDocument/prepareRename", at(kUri, 7, 12)),
            Json({{"range", range(7, 11, 16)}, {"placeholder", "count"}}));
}

TEST_F(Answers, RenameRefusesWhatTheAssemblerWouldNotTake) {
  struct Case {
    int line, character;
    const char* new_name;
    const char* message;
  };
  const Case cases[] = {
      {5, 1, "fed", "cannot rename: 'fed' reads as an address"},
      {5, 1, "LOAD", "cannot rename: 'LOAD' is a word of the language"},
      {5, 1, "nz", "cannot rename: 'nz' is a word of the language"},
      {5, 1, "my loop", "cannot rename: a name holds no blanks or TABs"},
      {5, 1, "", "cannot rename: the new name is empty"},
      {5, 1, "a-b", "cannot rename: 'a-b': a name holds only letters, digits and '_'"},
      {5, 1, "delay", "cannot rename: 'delay' is already a label (line 12)"},
      {2, 10, "1F", "cannot rename: '1F' reads as a value"},
      {2, 10, "count", "cannot rename: 'count' is already a register name (line 4)"},
      {7, 12, "S05", "cannot rename: 'S05' is the name of a register"},
      {7, 12, "ab", "cannot rename: 'ab' reads as a value"},
  };
  for (const Case& c : cases) {
    Json params = at(kUri, c.line, c.character);
    params["newName"] = c.new_name;
    Json refusal = error("textDocument/rename", params);
    EXPECT_EQ(refusal.value("message", ""), c.message) << c.new_name;
    // The protocol's code for a well-formed request that could not be carried out.
    EXPECT_EQ(refusal.value("code", 0), -32803) << c.new_name;
  }
  // A label may read as a two-digit value, a constant as an address.
  Json params = at(kUri, 5, 1);
  // The same ab that the table refuses for the register name count.
  params["newName"] = "ab";
  EXPECT_TRUE(client_->request("textDocument/rename", params).contains("result"));
  EXPECT_EQ(error("textDocument/prepareRename", at(kUri, 7, 8)).value("message", ""),
            "only a label, a constant or a register name can be renamed");
  EXPECT_EQ(error("textDocument/prepareRename", at(kUri, 12, 12)).value("message", ""),
            "a register keeps its own name; NAMEREG gives it another");
}

// Keeps the order of the items, so comparing the vectors checks the order of the offers too. at()
// throws when the answer has no items list.
std::vector<std::string> labels_of(const Json& completion) {
  std::vector<std::string> labels;
  for (const Json& item : completion.at("items"))
    labels.push_back(item.at("label").get<std::string>());
  return labels;
}

TEST_F(Answers, CompletionOffersWhatTheFormAllowsThere) {
  std::vector<std::string> statement_words = {
      "LOAD",   "AND",     "OR",       "XOR",     "ADD",    "ADDCY", "SUB", "SUBCY",
      "INPUT",  "OUTPUT",  "JUMP",     "CALL",    "RETURN", "SR0",   "SR1", "SRX",
      "SRA",    "RR",      "SL0",      "SL1",     "SLX",    "SLA",   "RL",  "RETURNI",
      "ENABLE", "DISABLE", "CONSTANT", "NAMEREG", "ADDRESS"};
  // NAMEREG gives s00 the name count, which takes the place of s00 in the list; the loop adds s01
  // to s1F.
  std::vector<std::string> registers = {"count"};
  for (int n = 1; n < 32; ++n) {
    // Just large enough: the letter s, two hex digits and the closing zero.
    char name[4];
    std::snprintf(name, sizeof name, "s%02X", n);
    registers.push_back(name);
  }
  // While the cursor is on the NAMEREG line itself, s00 still goes by its own name.
  std::vector<std::string> default_registers = registers;
  default_registers[0] = "s00";
  std::vector<std::string> registers_and_constants = registers;
  registers_and_constants.push_back("led_port");
  std::vector<std::string> labels = {"start", "loop", "delay", "wait"};
  std::vector<std::string> conditions_and_labels = {"Z",     "NZ",   "C",     "NC",
                                                    "start", "loop", "delay", "wait"};
  struct Case {
    int line, character;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {14, 7, statement_words},          // where the mnemonic goes
      {4, 7, statement_words},           // after a label
      {10, 0, statement_words},          // an empty line
      {3, 8, default_registers},         // NAMEREG: the name it gives is not yet in effect
      {7, 11, registers},                // ADD's first operand: registers, by their names
      {7, 18, registers_and_constants},  // ADD's second: registers and constants
      {8, 12, conditions_and_labels},    // JUMP: a flag test or a label
      {8, 16, labels},                   // after the flag test: a label
      {0, 5, {}},                        // inside a comment
  };
  // An empty list, as inside the comment, must still come as an answer with items.
  for (const Case& c : cases) {
    Json answer = result("textDocument/completion", at(kUri, c.line, c.character));
    EXPECT_EQ(labels_of(answer), c.labels) << "line " << c.line << " character " << c.character;
  }
  Json answer = result("textDocument/completion", at(kUri, 7, 18));
  // Checks whole items at both ends of the list: index 0 is the first register and index 32 the
  // constant, right after the 32 registers.
  EXPECT_EQ(answer["items"][0],
            Json({{"label", "count"}, {"kind", 6}, {"detail", "register s00"}}));
  EXPECT_EQ(answer["items"][32],
            Json({{"label", "led_port"}, {"kind", 21}, {"detail", "constant 01"}}));
}

TEST_F(Answers, DocumentSymbols) {
  auto symbol = [](const char* name, const char* detail, int kind, const Json& line,
                   const Json& selection) {
    return Json{{"name", name},
                {"detail", detail},
                {"kind", kind},
                {"range", line},
                {"selectionRange", selection}};
  };
  Json expected = Json::array({symbol("led_port", "01", 14, range(2, 0, 21), range(2, 9, 17)),
                               symbol("start", "000", 20, range(4, 0, 21), range(4, 0, 5)),
                               symbol("loop", "001", 20, range(5, 0, 29), range(5, 0, 4)),
                               symbol("delay", "006", 12, range(11, 0, 19), range(11, 0, 5)),
                               symbol("wait", "007", 20, range(12, 0, 18), range(12, 0, 4)),
                               symbol("count", "s00", 13, range(3, 0, 18), range(3, 13, 18))});
  EXPECT_EQ(result("textDocument/documentSymbol", {{"textDocument", {{"uri", kUri}}}}), expected);
}

// A token is five numbers: lines down from the previous token, characters on from its start (or
// from column 0 on a new line), length, type and modifier bits. In go: LOAD n, k the n is 0, 5, 1,
// 2, 0: same line, five past the start of LOAD, one long, a variable, not a declaration.
TEST_F(Answers, SemanticTokens) {
  const std::string uri = "file:///work/tokens.dvl";
  client_->open(uri,
                "CONSTANT k, 05\n"
                "NAMEREG s01, n\n"
                "go: LOAD n, k ; c\n"
                "    JUMP NZ, go\n"
                "    OUTPUT s02, (n)\n");
  // keyword 0, macro 1, variable 2, enumMember 3, function 4, enum 5,
  // number 6, comment 7; declaration 1, defaultLibrary 2.
  Json expected = Json::array({0, 0, 8, 1, 0, 0, 9, 1, 3, 1, 0, 3, 2, 6, 0,                 //
                               1, 0, 7, 1, 0, 0, 8, 3, 2, 2, 0, 5, 1, 2, 1,                 //
                               1, 0, 2, 4, 1, 0, 4, 4, 0, 0, 0, 5, 1, 2, 0, 0, 3, 1, 3, 0,  //
                               0, 2, 3, 7, 0,                                               //
                               1, 4, 4, 0, 0, 0, 5, 2, 5, 0, 0, 4, 2, 4, 0,                 //
                               1, 4, 6, 0, 0, 0, 7, 3, 2, 2, 0, 6, 1, 2, 0});
  EXPECT_EQ(result("textDocument/semanticTokens/full", {{"textDocument", {{"uri", uri}}}}),
            Json({{"data", expected}}));
}

TEST_F(Answers, FormattingLaysOutAsTheReformattedSourceAndKeepsBlankLines) {
  const std::string uri = "file:///work/format.dvl";
  client_->open(uri, "; c\nloop: ADD s00, 01\n   \t\n\n     JUMP loop ; back\n");
  Json expected =
      Json::array({{{"range", range(0, 0, 3)}, {"newText", "      ; c"}},
                   {{"range", range(2, 0, 4)}, {"newText", ""}},
                   {{"range", range(4, 0, 21)}, {"newText", "      JUMP loop   ; back"}}});
  // The tabSize of 4 does not show in the expected text, where mnemonics stand at column 6.
  Json params = {{"textDocument", {{"uri", uri}}},
                 {"options", {{"tabSize", 4}, {"insertSpaces", true}}}};
  EXPECT_EQ(result("textDocument/formatting", params), expected);
  // A document that does not assemble is left as it is.
  const std::string broken = "file:///work/format-broken.dvl";
  // lop is no label. The answer must be an empty list of edits, not an error.
  client_->open(broken, "; c\nloop: ADD s00, 01\n     JUMP lop\n");
  params["textDocument"]["uri"] = broken;
  EXPECT_EQ(result("textDocument/formatting", params), Json::array());
}

TEST_F(Answers, InlayHintsShowAddressAndCode) {
  Json params = {{"textDocument", {{"uri", kUri}}}, {"range", range(8, 0, 12)}};
  params["range"]["end"]["line"] = 12;
  auto hint = [](int line, int character, const char* label) {
    return Json{{"position", {{"line", line}, {"character", character}}},
                {"label", label},
                {"paddingLeft", true}};
  };
  Json expected = Json::array({hint(8, 20, "004: 35401"), hint(9, 17, "005: 34000"),
                               hint(11, 19, "006: 001FF"), hint(12, 18, "007: 0C101")});
  EXPECT_EQ(result("textDocument/inlayHint", params), expected);
}

TEST_F(Answers, FoldingRanges) {
  // A label's region runs to the line before the next label, less the blank line at its end: loop
  // covers 5 to 9, not 10. start and delay have only one line each and do not fold.
  Json expected = Json::parse(R"([{"startLine": 0, "endLine": 1, "kind": "comment"},
                                  {"startLine": 5, "endLine": 9, "kind": "region"},
                                  {"startLine": 12, "endLine": 14, "kind": "region"}])");
  EXPECT_EQ(result("textDocument/foldingRange", {{"textDocument", {{"uri", kUri}}}}), expected);
}

TEST_F(Answers, IncrementalChangesEditTheText) {
  const std::string uri = "file:///work/edit.dvl";
  client_->open(uri, "here: LOAD s00, 01\nJUMP here\n");
  // "here" becomes "there" in both places, in one change each, and the
  // first line's operand is replaced across the line end.
  client_->notify(
      "textDocument/didChange",
      {{"textDocument", {{"uri", uri}, {"version", 2}}},
       {"contentChanges",
        {{{"range", range(1, 5, 5)}, {"text", "t"}},
         {{"range", range(0, 0, 0)}, {"text", "t"}},
         {{"range",
           {{"start", {{"line", 0}, {"character", 17}}}, {"end", {{"line", 1}, {"character", 0}}}}},
          {"text", "02\nADD s00, 03\n"}}}}});
  EXPECT_EQ(result("textDocument/hover", at(uri, 0, 2)),
            markdown("label `there`: address `000`", range(0, 0, 5)));
  // The inserted ADD has to be assembled at 001, between LOAD and JUMP.
  EXPECT_EQ(result("textDocument/hover", at(uri, 1, 1)).at("contents").at("value"),
            "address `001`, code `08003`\n\n`00 100 00000 00000011`\n\n"
            "ADD: sX := sX + operand; Z set when the result is 0, C set on a carry out");
  EXPECT_EQ(result("textDocument/definition", at(uri, 2, 7)),
            Json({{"uri", uri}, {"range", range(0, 0, 5)}}));
  // A full change replaces everything.
  client_->notify("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", 3}}},
                                             {"contentChanges", {{{"text", "RETURN\n"}}}}});
  EXPECT_EQ(result("textDocument/hover", at(uri, 0, 1)).at("contents").at("value"),
            "address `000`, code `24000`\n\n`10010 0 00 0000000000`\n\n"
            "RETURN: pops the address to go on at (when the flag test holds); Z and C unchanged");
}

}  // namespace
}  // namespace vorel2::lsp_test
