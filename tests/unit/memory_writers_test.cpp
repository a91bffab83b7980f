// The memory writers of passes 7 to 11, run in-process on a ProgramMemory and
// a captured writer, as other programs of the toolchain call them. A capture
// ends its lines in LF; the passes' own files end them in CR LF.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "temp_dir.h"
#include "writers/pass10_matlab_file.h"
#include "writers/pass11_memory_dumps.h"
#include "writers/pass7_coefficient_file.h"
#include "writers/pass8_9_hdl_definitions.h"

namespace vorel2 {
namespace {

// Joins the copies without a separator, so callers put the separator into the text and add the
// last item, which ends differently, by hand. A count of zero gives an empty string.
std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// Splits at each LF and leaves the LF out, keeping empty lines: "a\n\nb\n" gives "a", "" and "b".
// Text after the last LF is not returned but fails the test, so a writer that forgets its final
// line end is noticed. Empty text gives no lines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(text.size(), start) << "text after the last line end";
  return lines;
}

// A memory whose first, second and last words are set, so that both ends
// and the order of the words show.
ProgramMemory sample_memory() {
  ProgramMemory memory;
  // This word has bits above the lower sixteen as well as a distinctive lower part, so the HDL
  // test can see both the data block and the parity block being filled.
  memory.store_text(0, "3A5C1");
  memory.store_text(1, "1FFFF");
  memory.store_text(ProgramMemory::kWords - 1, "3FFFF");
  return memory;
}

// Templates are written to a fresh directory under the system's temporary
// directory ($TMPDIR when set), removed afterwards.
class MemoryWritersTest : public ::testing::Test {
 protected:
  // Each test gets its own directory, so no template is left over from another test.
  void SetUp() override { dir_ = test_support::make_temp_dir("writers"); }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Writes the bytes in binary mode, so the CR and LF of a test reach the reader exactly as
  // spelled, and returns the file opened for reading. Every call uses the same name, so a second
  // call within one test replaces the first template.
  InputFile template_file(const std::string& bytes) {
    std::string name = (dir_ / "template").string();
    {
      // The inner block ends the life of this stream, which closes the file and puts the bytes on
      // disk before the template is opened for reading.
      std::ofstream out(name, std::ios::binary | std::ios::trunc);
      out << bytes;
    }
    return InputFile::open_for_reading(name);
  }

  // Gives the whole coefficient text for one memory and one template. The program name is fixed to
  // "prog", which is what {name} turns into in the expected texts.
  std::string coefficient_text(const ProgramMemory& memory, const std::string& template_bytes) {
    std::string text;
    InputFile coe_template = template_file(template_bytes);
    TextWriter out = TextWriter::capture(&text);
    write_coefficient_text(memory, "prog", coe_template, out);
    out.flush();
    return text;
  }

  // The name "ROM_form.vhd" is passed separately from the opened file, which is really called
  // "template". Refusals quote the passed name, and that is why the expected reports mention
  // ROM_form.vhd.
  std::string hdl_text(const ProgramMemory& memory, const std::string& template_bytes) {
    std::string text;
    InputFile hdl_template = template_file(template_bytes);
    TextWriter out = TextWriter::capture(&text);
    fill_hdl_template(memory, "prog", hdl_template, "ROM_form.vhd", out);
    out.flush();
    return text;
  }

  // The report of the FatalError that filling the template raises.
  std::string hdl_refusal(const std::string& template_bytes) {
    // The filled text is dropped, since only the exception matters here. If none comes, the
    // failure is recorded and an empty report goes back to the caller.
    try {
      hdl_text(ProgramMemory(), template_bytes);
    } catch (const FatalError& error) {
      EXPECT_EQ(FatalCode::kIndexOutOfRange, error.code);
      return error.report;
    }
    ADD_FAILURE() << "no FatalError";
    return std::string();
  }

  std::filesystem::path dir_;
};

// A row of sixteen zero words as it stands anywhere but at the end of the list; the last row
// closes with a semicolon instead of the comma.
const std::string kZeroRow = repeated("00000, ", 15) + "00000,";

// Empty header lines are dropped, and only the first {name} of a line is replaced. The rows add up
// as 1 + 62 + 1 = 64, with sixteen words each, so the last word of the memory is the one before
// the semicolon.
TEST_F(MemoryWritersTest, CoefficientTextCopiesTheHeaderThenWritesSixtyFourRows) {
  std::string text = coefficient_text(
      sample_memory(), "; {name} and {name}\r\n\r\n\r\nmemory_initialization_vector=\r\n");
  std::string expected = "; prog and {name}\nmemory_initialization_vector=\n";
  expected += "3A5C1, 1FFFF, " + repeated("00000, ", 13) + "00000,\n";
  expected += repeated(kZeroRow + "\n", 62);
  expected += repeated("00000, ", 15) + "3FFFF;\n";
  EXPECT_EQ(expected, text);
}

// The template mixes CR LF, a lone LF and a lone CR, and each of them must count as the end of an
// empty line.
TEST_F(MemoryWritersTest, CoefficientTextOfATemplateOfEmptyLinesIsTheRowsAlone) {
  std::vector<std::string> lines = lines_of(coefficient_text(ProgramMemory(), "\r\n\n\r"));
  // Stops the test here when the count is wrong, because front() and back() must not be called on
  // an empty vector.
  ASSERT_EQ(ProgramMemory::kRows, lines.size());
  EXPECT_EQ(kZeroRow, lines.front());
  EXPECT_EQ(repeated("00000, ", 15) + "00000;", lines.back());
}

// Nothing up to the end of the marker's line is copied, not even the tag that follows the marker.
// After it, empty lines are dropped but a line of blanks stays, a second tag on a line is left as
// it is, and a last line without a line end gets one.
TEST_F(MemoryWritersTest, HdlTemplateFillsNameAndTheFirstTagOfEachLineAfterTheMarker) {
  std::string text = hdl_text(sample_memory(),
                              "-- {name} {INIT_00} before the marker\r\n"
                              "library x; {begin template} {INIT_00}\r\n"
                              "\r\n"
                              "entity {name}_rom is\r\n"
                              "  INIT_00 => X\"{INIT_00}\", {INIT_01}\r\n"
                              "  INITP_00 => X\"{INITP_00}\",\r\n"
                              "  INIT_3F => X\"{INIT_3F}\"\r\n"
                              "   \r\n"
                              "end;");
  // A data block holds the lower sixteen bits of sixteen words, with the lowest address on the
  // right: 3A5C1 gives A5C1 at the end and 1FFFF gives FFFF before it. The parity block takes the
  // two upper bits of each word in the same order, so 01 and 11 form 0111, the digit 7. The last
  // word of the memory stands at the left end of INIT_3F.
  EXPECT_EQ(
      "entity prog_rom is\n"
      "  INIT_00 => X\"" +
          std::string(56, '0') +
          "FFFFA5C1\", {INIT_01}\n"
          "  INITP_00 => X\"" +
          std::string(63, '0') +
          "7\",\n"
          "  INIT_3F => X\"FFFF" +
          std::string(60, '0') +
          "\"\n"
          "   \n"
          "end;\n",
      text);
}

// Without the marker, copying never starts, so even a template with valid tags gives an empty text
// and no error.
TEST_F(MemoryWritersTest, HdlTemplateWithoutMarkerGivesNothing) {
  EXPECT_EQ("", hdl_text(sample_memory(), "entity {name} is\n{INIT_00}\n"));
}

TEST_F(MemoryWritersTest, HdlTemplateRefusalNamesTheTemplateAndLine) {
  const std::string kRules =
      "        After {begin template} braces may only form {name} and block\n"
      "        tags, whose last two characters are upper-case hexadecimal\n"
      "        digits: 00 to 3F for data tags and 00 to 07 for parity tags.\n";
  EXPECT_EQ("ERROR - Invalid tag '{INIT_40}' in line 4 of 'ROM_form.vhd'.\n" + kRules,
            hdl_refusal("{begin template}\r\n\r\nok {INIT_00}\r\nbad {INIT_40}\r\n"));
  EXPECT_EQ("ERROR - A '}' stands before the first '{' in line 2 of 'ROM_form.vhd'.\n" + kRules,
            hdl_refusal("{begin template}\n} {INIT_00}\n"));
}

// The limit is tested on both sides: forty characters are quoted whole, and with forty-one the
// last gives way to three dots. The very long tag shows that the report does not grow with the
// template.
TEST_F(MemoryWritersTest, HdlTemplateRefusalQuotesAtMostFortyCharactersOfATag) {
  struct Case {
    std::string tag_text;
    std::string quoted;
  };
  const std::string forty = repeated("abcdefghij", 4);
  const std::vector<Case> cases = {
      {forty, forty},
      {forty + "k", forty + "..."},
      {repeated("x", 100000), repeated("x", 40) + "..."},
  };
  for (const Case& c : cases) {
    // The length names the case in a failure message, because the text itself can be 100000
    // characters long.
    SCOPED_TRACE(c.tag_text.size());
    std::string report = hdl_refusal("{begin template}\nbad {" + c.tag_text + "}\n");
    EXPECT_EQ("ERROR - Invalid tag '{" + c.quoted + "}' in line 2 of 'ROM_form.vhd'.",
              report.substr(0, report.find('\n')));
  }
}

// The 69 lines are two opening lines, 64 rows and three closing lines, so the rows take indexes 2
// to 65. Values are decimal: 3A5C1 is 3 * 65536 + 42433 = 239041. The last row ends in a comma and
// dots like the others.
TEST_F(MemoryWritersTest, MatlabTextIsTheFunctionOfSixtyFourRows) {
  std::vector<std::string> lines;
  {
    std::string text;
    TextWriter out = TextWriter::capture(&text);
    write_matlab_text(sample_memory(), "prog", out);
    out.flush();
    lines = lines_of(text);
  }
  ASSERT_EQ(69u, lines.size());
  EXPECT_EQ("function bits = fill_prog_program_store()", lines[0]);
  EXPECT_EQ("  bits = [ ...", lines[1]);
  EXPECT_EQ("    239041, 131071" + repeated(", 0", 14) + ", ...", lines[2]);
  EXPECT_EQ("    0" + repeated(", 0", 15) + ", ...", lines[3]);
  EXPECT_EQ("    0" + repeated(", 0", 14) + ", 262143, ...", lines[65]);
  EXPECT_EQ("  ];", lines[66]);
  EXPECT_EQ("", lines[67]);
  EXPECT_EQ("  return;", lines[68]);
}

// Both dumps have one line per word, so the line index is the address. Hex lines are five digits
// wide, while decimal ones are not padded but have a blank on each side.
TEST_F(MemoryWritersTest, DumpsWriteEveryWordOnceInAddressOrder) {
  const ProgramMemory memory = sample_memory();
  std::string hex_text, dec_text;
  TextWriter hex = TextWriter::capture(&hex_text);
  TextWriter dec = TextWriter::capture(&dec_text);
  write_hex_dump(memory, hex);
  write_dec_dump(memory, dec);
  hex.flush();
  dec.flush();
  std::vector<std::string> hex_lines = lines_of(hex_text);
  std::vector<std::string> dec_lines = lines_of(dec_text);
  ASSERT_EQ(ProgramMemory::kWords, hex_lines.size());
  ASSERT_EQ(ProgramMemory::kWords, dec_lines.size());
  EXPECT_EQ("3A5C1", hex_lines[0]);
  EXPECT_EQ("1FFFF", hex_lines[1]);
  EXPECT_EQ("00000", hex_lines[2]);
  EXPECT_EQ("3FFFF", hex_lines[1023]);
  EXPECT_EQ(" 239041 ", dec_lines[0]);
  EXPECT_EQ(" 131071 ", dec_lines[1]);
  EXPECT_EQ(" 0 ", dec_lines[2]);
  EXPECT_EQ(" 262143 ", dec_lines[1023]);
}

}  // namespace
}  // namespace vorel2
