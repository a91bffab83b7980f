// The reader of program maps: a good map read whole, and a table of
// malformed maps, each refused with the message that says what is wrong.
#include "tools/program_map_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "temp_dir.h"

namespace vorel2 {
namespace {

// A map as vorel2-asm writes it for a small program.
const std::string kGoodMap = R"({
  "version": 1,
  "program": "blink",
  "source": "blink.dvl",
  "addresses": [
    {"address": "000", "code": "00000", "line": 3, "label": "start", "statement": "LOAD s00, 00"},
    {"address": "001", "code": "34000", "line": 4, "label": null, "statement": "JUMP start"}
  ],
  "labels": [{"name": "start", "value": "000", "line": 3, "column": 1}],
  "constants": [{"name": "duty", "value": "3f", "line": 1, "column": 10}],
  "registers": [{"name": "count", "value": "s03", "line": 2, "column": 14}],
  "max_call_depth": 0,
  "later_key": "ignored"
}
)";

// Writes the text byte for byte and returns the file's path. The name is fixed, so a second call
// with the same folder replaces the earlier map.
std::string write_file(const TempDir& dir, const std::string& text) {
  const std::string path = (dir.path() / "prog.map.json").string();
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// kGoodMap with its first `from` replaced by `to`.
std::string good_map_with(const std::string& from, const std::string& to) {
  // find stops at the first match, so a case whose text occurs more than once changes the earliest
  // place only. A `from` that isn't in the map fails the expectation, and replace then throws
  // std::out_of_range for npos, so no case can pass on an unchanged map.
  std::string text = kGoodMap;
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(ProgramMapFile, ReadsEveryKeyOfAGoodMap) {
  TempDir dir("map");
  ProgramMapRead read = read_program_map(write_file(dir, kGoodMap));
  // The assertion ends the test when no map was read, so the dereference below never meets an
  // empty result; the reader's error is printed instead.
  ASSERT_TRUE(read.map) << read.error;
  const ProgramMapFile& m = *read.map;
  EXPECT_EQ(m.program, "blink");
  EXPECT_EQ(m.source, "blink.dvl");
  ASSERT_EQ(m.map.addresses.size(), 2u);
  // Addresses are hex text in the file and numbers once read, while codes stay text.
  EXPECT_EQ(m.map.addresses[0].address, 0);
  EXPECT_EQ(m.map.addresses[0].code, "00000");
  EXPECT_EQ(m.map.addresses[0].label, "start");
  EXPECT_EQ(m.map.addresses[1].address, 1);
  EXPECT_EQ(m.map.addresses[1].line, 4);
  // A null label is read as an empty string.
  EXPECT_EQ(m.map.addresses[1].label, "");
  EXPECT_EQ(m.map.addresses[1].statement, "JUMP start");
  ASSERT_EQ(m.map.constants.size(), 1u);
  EXPECT_EQ(m.map.constants[0].value, "3F");  // taken in either case, kept in upper case
  EXPECT_EQ(m.map.registers[0].value, "s03");
  EXPECT_EQ(m.map.labels[0].column, 1);
  EXPECT_EQ(m.max_call_depth, 0);
}

TEST(ProgramMapFile, NullDepthIsARecursiveProgram) {
  TempDir dir("map");
  ProgramMapRead read = read_program_map(
      write_file(dir, good_map_with("\"max_call_depth\": 0", "\"max_call_depth\": null")));
  ASSERT_TRUE(read.map) << read.error;
  // Null is accepted: the map is still read, and the depth then tests false.
  EXPECT_FALSE(read.map->max_call_depth);
}

TEST(ProgramMapFile, RefusesAMalformedMapSayingWhatIsWrong) {
  struct Case {
    std::string from, to, message;
  };
  // Each row makes one change to the good map and gives the start of the expected message. Limits
  // are tried one step beyond the last good value: address 400 after 3FF, code 40000 after 3FFFF,
  // register s20 after s1F. The row for 'addresses' moves the old list under the unknown key "x",
  // so the text stays valid JSON and only the type of 'addresses' is wrong. "\"line\": 3," also
  // occurs under labels, but the first match is in addresses[0], as the message expects.
  const Case cases[] = {
      {"{\n  \"version\"", "[{\n  \"version\"", "not JSON: a syntax error at byte "},
      {"\"line\": 3,", "\"line\": 1e999,",
       "cannot be read: number overflow parsing '1e999'"},
      {"\"version\": 1", "\"version\": 2", "a map of version 2: this program reads version 1"},
      {"\"version\": 1", "\"version\": \"1\"",
       "a map of version \"1\": this program reads version 1"},
      {"\"version\": 1,", "", "'map' has no 'version'"},
      {"\"program\": \"blink\"", "\"program\": 7", "'map.program' is not a string"},
      {"\"addresses\": [", "\"addresses\": \"none\", \"x\": [", "'addresses' is not a list"},
      {"\"address\": \"000\"", "\"address\": \"400\"",
       "'addresses[0].address' is not an address from 000 to 3FF: '400'"},
      {"\"address\": \"000\"", "\"address\": \"00\"",
       "'addresses[0].address' is not an address from 000 to 3FF: '00'"},
      {"\"address\": \"001\"", "\"address\": \"000\"",
       "'addresses[1].address' is not above the one before it"},
      {"\"code\": \"34000\"", "\"code\": \"3400\"",
       "'addresses[1].code' is not a word of five hex digits, 00000 to 3FFFF: '3400'"},
      {"\"code\": \"34000\"", "\"code\": \"40000\"",
       "'addresses[1].code' is not a word of five hex digits, 00000 to 3FFFF: '40000'"},
      {"\"code\": \"34000\"", "\"code\": \"3400G\"",
       "'addresses[1].code' is not a word of five hex digits, 00000 to 3FFFF: '3400G'"},
      {"\"line\": 3,", "\"line\": 0,", "'addresses[0].line' is not a number from 1"},
      {"\"label\": null", "\"label\": \"a b\"", "'addresses[1].label' is neither null nor a name"},
      {", \"statement\": \"JUMP start\"", "", "'addresses[1]' has no 'statement'"},
      {"[{\"name\": \"start\"", "[7, {\"name\": \"start\"", "'labels[0]' is not an object"},
      {"\"name\": \"start\"", "\"name\": \"\"", "'labels[0].name' is not a name: ''"},
      {"\"name\": \"start\"", "\"name\": \"st-art\"", "'labels[0].name' is not a name: 'st-art'"},
      {"\"value\": \"000\"", "\"value\": \"FFF\"",
       "'labels[0].value' is not an address from 000 to 3FF: 'FFF'"},
      {"\"value\": \"3f\"", "\"value\": \"3F0\"",
       "'constants[0].value' is not two hex digits: '3F0'"},
      {"\"value\": \"s03\"", "\"value\": \"s20\"",
       "'registers[0].value' is not a register s00 to s1F: 's20'"},
      {"\"value\": \"s03\"", "\"value\": \"r03\"",
       "'registers[0].value' is not a register s00 to s1F: 'r03'"},
      {"\"column\": 14", "\"column\": -1", "'registers[0].column' is not a number from 1"},
      {"\"max_call_depth\": 0", "\"max_call_depth\": \"deep\"",
       "'max_call_depth' is neither null nor a number from 0"},
  };
  TempDir dir("map");
  for (const Case& c : cases) {
    // Every row writes over the same file, so the path in the messages is the same throughout.
    const std::string path = write_file(dir, good_map_with(c.from, c.to));
    ProgramMapRead read = read_program_map(path);
    EXPECT_FALSE(read.map) << c.to;
    // Only the start of the error is compared; the 2 counts the ": " between path and message.
    // What follows is left open, such as the byte number after "a syntax error at byte ".
    EXPECT_EQ(read.error.substr(0, path.size() + 2 + c.message.size()), path + ": " + c.message)
        << c.to;
  }
}

TEST(ProgramMapFile, RefusesAFileTooLargeForAMapAndAMissingOne) {
  TempDir dir("map");
  // One byte over the limit. Spaces alone are no JSON value either, so the expected message also
  // shows that the size is refused before the text is parsed.
  const std::string path = write_file(dir, std::string(kLargestMapFile + 1, ' '));
  EXPECT_EQ(read_program_map(path).error,
            path + ": larger than 16 MiB: no program's map is this large");
  const std::string missing = (dir.path() / "missing.json").string();
  EXPECT_EQ(read_program_map(missing).error, missing + ": No such file or directory");
}

TEST(ProgramMapFile, DisagreesWithAnImageOfAnotherBuild) {
  TempDir dir("map");
  ProgramMapRead read = read_program_map(write_file(dir, kGoodMap));
  ASSERT_TRUE(read.map);
  ProgramMemory memory;
  // Nothing is stored at address 0, where the map gives 00000, and yet no disagreement is
  // expected: a word never stored agrees with 00000.
  memory.store_text(1, "34000");
  EXPECT_FALSE(map_disagreement("m.json", *read.map, memory));
  // One differing word at an address the map names is enough, and the message gives both words.
  memory.store_text(1, "34002");
  EXPECT_EQ(map_disagreement("m.json", *read.map, memory),
            "m.json: a map of another build: it gives 34000 at address 001, the image holds 34002");
  // Address 1 is put back first, so that the word at 3FF is the only difference. The check thus
  // also runs from the image to the map: a stored word at an address the map doesn't name is a
  // disagreement.
  memory.store_text(1, "34000");
  memory.store_text(0x3FF, "34000");
  EXPECT_EQ(map_disagreement("m.json", *read.map, memory),
            "m.json: a map of another build: it names no statement at address 3FF, the image "
            "holds 34000");
}

TEST(ProgramMapFile, FindsTheSourceBesideTheMap) {
  TempDir dir("map");
  // The source only has to exist for this test, so an empty file will do.
  std::ofstream((dir.path() / "prog.dvl").string()) << "";
  const std::string map = (dir.path() / "prog.map.json").string();
  // The map gives a bare file name, which is looked for in the map's own folder, not in the
  // current one.
  EXPECT_EQ(map_source_path(map, "prog.dvl"), (dir.path() / "prog.dvl").string());
  EXPECT_EQ(map_source_path(map, map), map);  // a path that names a file is taken as given
}

}  // namespace
}  // namespace vorel2
