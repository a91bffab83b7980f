// vorel2-image as a user runs it: the four commands, their outputs, and the
// statuses and messages of their faults, after which nothing is written.
#include "image/commands/image_tool.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "image/formats/image_reader.h"
#include "image/formats/image_writer.h"
#include "isa/call_depth.h"
#include "random_images.h"
#include "temp_folder.h"

namespace vorel2 {
namespace {

// What one run leaves behind: its exit status, its standard output and its error text, kept apart
// so that a test can check that a fault writes nothing to the output.
struct ToolRun {
  int status;
  std::string out;
  std::string errors;
};

// Runs the tool within the test process, without a shell or a child process. The templates
// argument stands in for the template folder named by the environment; left out, the run has none,
// whatever the environment of the test itself holds.
ToolRun run(const std::vector<std::string>& arguments,
            std::optional<std::string> templates = std::nullopt) {
  std::string out, errors;
  // The writer keeps a pointer to out, so out is declared before it and outlives it.
  TextWriter writer = TextWriter::capture(&out);
  ToolContext context{writer, "", templates};
  int status = run_image_tool(arguments, context, errors);
  // The flush comes before out is copied into the result, so that text the writer may still hold
  // is not lost from it.
  writer.flush();
  return {status, out, errors};
}

// 000 JUMP 005, 001 CALL 010, 005 LOAD s01, 05, 006 RETURN, 011 JUMP NZ, 001:
// three targets, one of them (010) a word of 00000.
std::string small_image(const test::TempFolder& folder) {
  // The words between the listed addresses stay 00000. That gives the disassembly tests gaps to
  // skip with ADDRESS, and at 010 a label with no statement under it.
  return folder.write("small.hex", "34005\n36010\n@5 00105 24000\n@11 35401\n");
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own folder and
// may count the entries in it.
class ImageTool : public ::testing::Test {
 protected:
  test::TempFolder folder;
};

TEST_F(ImageTool, ConvertsToEveryFormatAndBackToTheSameImage) {
  // Any 18-bit words, not only instructions: a conversion keeps every bit.
  ProgramMemory image;
  // The fixed seed gives the same words on each run, so a failure can be repeated.
  std::mt19937_64 random(5);
  for (std::size_t a = 0; a < ProgramMemory::kWords; ++a)
    image.store_word(a, static_cast<std::uint32_t>(random() % 0x40000));
  // The largest word is set by hand, so a format that loses one of the top bits fails whatever the
  // random words are.
  image.store_word(0, 0x3FFFF);
  {
    // The start file is written through write_image directly, not through the tool. The close
    // comes before the first conversion, which has to find the complete file.
    TextWriter out = TextWriter::open_for_writing(folder.path("start.hex"));
    write_image(image, ImageFormat::kHex, "start", "", out);
    out.close();
  }
  // One round per format: start.hex to the format, then back to hex. Both directions take the
  // format from the extension, as neither --from nor --to is given.
  for (const char* extension :
       {"hex", "dec", "coe", "m", "mif", "mem", "memb", "ihex", "bin", "h", "v", "vhd"}) {
    SCOPED_TRACE(extension);
    std::string there = folder.path(std::string("image.") + extension);
    // The template folder is passed for all formats to keep the loop plain; the .v and .vhd
    // outputs are the ones tested elsewhere to need it. The way back reads those files without
    // templates.
    ToolRun to = run({"convert", folder.path("start.hex"), there, "-T", VOREL2_TEMPLATE_DIR});
    ASSERT_EQ(0, to.status) << to.errors;
    ToolRun back = run({"convert", there, folder.path("back.hex")});
    // back.hex is reused by every round. If a failed conversion did not stop the test here, the
    // comparison below could pass on the file left by the round before.
    ASSERT_EQ(0, back.status) << back.errors;
    EXPECT_EQ(folder.read("start.hex"), folder.read("back.hex"));
  }
}

TEST_F(ImageTool, ConvertWritesTheFormsOfTheAssemblersWriters) {
  // Two words that differ in all their digits, so a swap or a lost top bit shows: 3A5C1 is 239041
  // and 1FFFF is 131071. The remaining 1022 words are zero, which shows how each format writes
  // them.
  std::string in = folder.write("p.hex", "3A5C1\n1FFFF\n");
  ASSERT_EQ(0, run({"convert", in, folder.path("p.dec")}).status);
  std::string dec = folder.read("p.dec");
  EXPECT_EQ(" 239041 \r\n 131071 \r\n 0 \r\n", dec.substr(0, 25));
  // The output is q.m but the function is named after prog, so --name takes the place of the name
  // of the file.
  ASSERT_EQ(0, run({"convert", in, folder.path("q.m"), "--name", "prog"}).status);
  EXPECT_EQ("function bits = fill_prog_program_store()\r\n  bits = [ ...\r\n    239041, 131071, 0,",
            folder.read("q.m").substr(0, 81));
  ASSERT_EQ(0, run({"convert", in, folder.path("p.mif")}).status);
  // The 1022 zero words at the end are folded into the one range [002..3FF].
  EXPECT_NE(std::string::npos,
            folder.read("p.mif").find("CONTENT BEGIN\r\n  000 : 3A5C1;\r\n  001 : 1FFFF;\r\n  "
                                      "[002..3FF] : 00000;\r\nEND;\r\n"));
  ASSERT_EQ(0, run({"convert", in, folder.path("p.ihex")}).status);
  // The checksum 94 comes from 03 + 03 + A5 + C1 = 364, which is 108 modulo 256, and 256 - 108 =
  // 148, or 94. The second record has address 0001, the next word, although three bytes came
  // before it.
  EXPECT_EQ(":0300000003A5C194\r\n:0300010001FFFFFD\r\n", folder.read("p.ihex").substr(0, 38));
  // The end-of-file record is 11 characters and CR LF, so the last 13 characters must be this
  // record and nothing can follow it.
  EXPECT_EQ(":00000001FF\r\n", folder.read("p.ihex").substr(folder.read("p.ihex").size() - 13));
  ASSERT_EQ(0, run({"convert", in, folder.path("p.mem")}).status);
  EXPECT_EQ("@0000 3A5C1 1FFFF 00000", folder.read("p.mem").substr(0, 23));
  // Address 010 begins a new line with its own tag, written as four digits.
  EXPECT_NE(std::string::npos, folder.read("p.mem").find("\r\n@0010 00000"));
  ASSERT_EQ(0, run({"convert", in, folder.path("p.memb")}).status);
  EXPECT_EQ("111010010111000001\r\n011111111111111111\r\n", folder.read("p.memb").substr(0, 40));
  ASSERT_EQ(0, run({"convert", in, folder.path("p.bin")}).status);
  // A word takes three bytes with the highest first: 3A5C1 becomes 03 A5 C1. The length 9 is given
  // because the expected text holds zero bytes.
  EXPECT_EQ(std::string("\x03\xA5\xC1\x01\xFF\xFF\0\0\0", 9), folder.read("p.bin").substr(0, 9));
  EXPECT_EQ(3072u, folder.read("p.bin").size());
}

TEST_F(ImageTool, ConvertFindsTemplatesInTheInputsFolderThenTheEnvironment) {
  std::string in = folder.write("p.hex", "1\n");
  // With neither -T nor a folder from the environment, the input's own folder is the one place
  // searched, and the message lists it.
  ToolRun none = run({"convert", in, folder.path("p.v")});
  EXPECT_EQ(1, none.status);
  // folder.path("") ends with a separator that the message does not show, so the last character is
  // cut off.
  EXPECT_EQ("vorel2-image: no folder holds the templates ROM_form.v (searched: " +
                folder.path("").substr(0, folder.path("").size() - 1) + ")\n",
            none.errors);
  EXPECT_FALSE(folder.exists("p.v"));
  ToolRun from_environment = run({"convert", in, folder.path("p.v")}, VOREL2_TEMPLATE_DIR);
  EXPECT_EQ(0, from_environment.status) << from_environment.errors;
  // Now the template lies beside the input and the next run gets no folder from the environment,
  // so its success shows that the input's folder is searched.
  std::filesystem::copy_file(std::string(VOREL2_TEMPLATE_DIR) + "/ROM_form.vhd",
                             folder.path("ROM_form.vhd"));
  EXPECT_EQ(0, run({"convert", in, folder.path("p.vhd")}).status);
  // The entity takes its name from the output file p.vhd, as no --name is given.
  EXPECT_NE(std::string::npos, folder.read("p.vhd").find("entity p is"));
}

TEST_F(ImageTool, ConvertRefusesBadInputAndLeavesTheOutputAsItWas) {
  std::string good = folder.write("good.hex", "1\n");
  // An output that exists beforehand shows that a fault neither empties nor replaces it, which a
  // missing file could not.
  folder.write("out.hex", "old\n");
  // A fault in a file, a name or an extension gives status 1. A wrong command line gives status 2
  // and adds the line that points to --help. The bad.hex of the first case is written while this
  // table is built, so it exists before the first run.
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string errors;
  } cases[] = {
      {{"convert", folder.write("bad.hex", "1\n40000\n"), folder.path("out.hex")},
       1,
       "vorel2-image: " + folder.path("bad.hex") +
           ":2: value 40000 is above 3FFFF (words have 18 bits)\n"},
      {{"convert", good, folder.path("out.xyz")},
       1,
       "vorel2-image: " + folder.path("out.xyz") +
           ": unknown extension; name the format with --to (known: hex, dec, coe, m, mif, mem, "
           "memb, ihex, bin, h, v, vhd)\n"},
      {{"convert", good, folder.path("my-prog.h")},
       1,
       "vorel2-image: the name 'my-prog' of " + folder.path("my-prog.h") +
           " is no identifier for .h: it holds a character other than letters, digits and '_'; "
           "give one with --name\n"},
      {{"convert", good, folder.path("out.vhd"), "--name", "Entity", "-T", VOREL2_TEMPLATE_DIR},
       1,
       "vorel2-image: --name 'Entity' is no identifier for .vhd: it is a keyword of the language "
       "of .vhd\n"},
      {{"convert", good, folder.path("out.hex"), "--from", "zip"},
       2,
       "vorel2-image: unknown format 'zip' for --from (known: hex, dec, coe, m, mif, mem, memb, "
       "ihex, bin, h, v, vhd)\n"
       "Try 'vorel2-image --help' for more information.\n"},
      {{"convert", good},
       2,
       "vorel2-image: missing operand: convert IN OUT\nTry 'vorel2-image --help' for more "
       "information.\n"},
      {{"convert", good, folder.path("out.hex"), "--fast"},
       2,
       "vorel2-image: unrecognized option '--fast'\nTry 'vorel2-image --help' for more "
       "information.\n"},
      {{"convert", folder.path("missing.hex"), folder.path("out.hex")},
       1,
       "vorel2-image: " + folder.path("missing.hex") + ": No such file or directory\n"},
      {{"unzip"},
       2,
       "vorel2-image: unknown command 'unzip'\nTry 'vorel2-image --help' for more information.\n"},
      {{}, 2, "vorel2-image: missing command\nTry 'vorel2-image --help' for more information.\n"},
  };
  for (const auto& c : cases) {
    ToolRun r = run(c.arguments);
    EXPECT_EQ(c.status, r.status) << c.errors;
    EXPECT_EQ(c.errors, r.errors);
    EXPECT_EQ("", r.out);
  }
  // These checks come after all the cases, so one look covers them together: no run may change
  // out.hex.
  EXPECT_EQ("old\n", folder.read("out.hex"));
  // The count also catches a temporary file left behind, and an out.xyz, my-prog.h or out.vhd that
  // a refused run had begun.
  EXPECT_EQ(3u, folder.entries());  // good.hex, bad.hex, out.hex and nothing else
}

TEST_F(ImageTool, ConvertRefusesABadTemplateTagAndLeavesNothingBehind) {
  std::filesystem::create_directory(folder.path("templates"));
  folder.write("templates/ROM_form.v", "{begin template}\nmodule {name};\nx {INIT_XY}\n");
  std::string in = folder.write("p.hex", "1\n");
  folder.write("p.v", "old\n");
  ToolRun r = run({"convert", in, folder.path("p.v"), "-T", folder.path("templates")});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("vorel2-image: " + folder.path("templates/ROM_form.v") +
                ":3: Invalid tag '{INIT_XY}' (after {begin template}, braces may only form {name} "
                "and block tags"
                " INIT_00 to INIT_3F and INITP_00 to INITP_07)\n",
            r.errors);
  EXPECT_EQ("old\n", folder.read("p.v"));
  // The count takes in the top level alone, so templates/ is one entry and the template inside it
  // is not counted.
  EXPECT_EQ(3u, folder.entries());  // templates/, p.hex, p.v
  // The folder given with -T holds a .v template but no .vhd one. The message lists that folder
  // alone: with -T the input's folder is not searched as well.
  ToolRun missing = run({"convert", in, folder.path("p.vhd"), "-T", folder.path("templates")});
  EXPECT_EQ("vorel2-image: no folder holds the templates ROM_form.vhd (searched: " +
                folder.path("templates") + ")\n",
            missing.errors);
}

TEST_F(ImageTool, DisasmWritesLabelsAddressesAndCodes) {
  std::string image = small_image(folder);
  ToolRun r = run({"disasm", image});
  ASSERT_EQ(0, r.status) << r.errors;
  // A target that is called gets the name sub_ and its address, one that is only jumped to gets
  // L_. Zero words that no instruction targets are skipped, and ADDRESS moves on to the next
  // address written. The word at 010 is zero but is a target, so its label stands alone, and
  // ADDRESS 011 follows although 011 is the very next address.
  EXPECT_EQ("; " + image +
                ", disassembled by vorel2-image.\n"
                "; Assembling this source with vorel2 gives the same image, word for word.\n"
                "; Each statement ends with its address and its code.\n"
                "         JUMP L_005            ; 000 34005\n"
                "L_001:   CALL sub_010          ; 001 36010\n"
                "         ADDRESS 005\n"
                "L_005:\n"
                "         LOAD s01, 05          ; 005 00105\n"
                "         RETURN                ; 006 24000\n"
                "         ADDRESS 010\n"
                "sub_010:\n"
                "         ADDRESS 011\n"
                "         JUMP NZ, L_001        ; 011 35401\n",
            r.out);
}

TEST_F(ImageTool, DisasmTakesNamesFromLabelsTxt) {
  std::string image = small_image(folder);
  // The rows follow a title and an empty line. 001 has two rows, and the first name is the one
  // used. 005 has no row, so it keeps the made-up name L_005.
  std::string labels = folder.write("labels.txt",
                                    "Table of addresses and their specified labels.\r\n\r\n000  "
                                    "start\r\n001  again\r\n001  other\r\n010  count_up\r\n");
  ToolRun r = run({"disasm", image, "--labels", labels, "-o", folder.path("out.dvl")});
  ASSERT_EQ(0, r.status) << r.errors;
  // With -o the source goes to the file and standard output stays empty. The file has CR LF line
  // ends, as the searches below expect, while the source on standard output has LF.
  EXPECT_EQ("", r.out);
  std::string source = folder.read("out.dvl");
  EXPECT_NE(std::string::npos, source.find("\r\nagain:    CALL count_up         ; 001 36010\r\n"));
  EXPECT_NE(std::string::npos, source.find("\r\ncount_up:\r\n"));
  EXPECT_NE(std::string::npos, source.find("JUMP L_005"));  // 000 is no target: "start" is not used
  ToolRun bad = run(
      {"disasm", image, "--labels",
       folder.write("bad.txt", "Table of addresses and their specified labels.\n\n000  0ab\n")});
  EXPECT_EQ(1, bad.status);
  EXPECT_EQ(
      "vorel2-image: " + folder.path("bad.txt") + ":3: '0ab' is no label the assembler accepts\n",
      bad.errors);
}

TEST_F(ImageTool, DisasmRefusesWordsNoInstructionEncodesToListingEveryOne) {
  // 00001 at address 000 is a valid LOAD s00, 01 and must not be listed. The two bad words lie far
  // apart, at 001 and 3FF, so a run that stopped at the first would miss the second.
  std::string image = folder.write("bad.hex", "00001\n24001\n@3FF 3FFFF\n");
  ToolRun r = run({"disasm", image, "-o", folder.path("out.dvl")});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ(
      "vorel2-image: " + image +
          ": 2 words that no instruction encodes to:\n  address 001: 24001\n  address 3FF: 3FFFF\n",
      r.errors);
  // The bad words are found before the output is created, so not even a part of the source is
  // left.
  EXPECT_FALSE(folder.exists("out.dvl"));
}

TEST_F(ImageTool, InfoReportsWordsInstructionsAndTheCallStack) {
  // 000 CALL 010, 001 JUMP 001; 010 CALL 020, 011 RETURN; 020 RETURN;
  // 030 CALL 020, 031 RETURNI ENABLE; 3FF JUMP 030; 040 3FFFF.
  std::string image = folder.write(
      "p.hex", "36010 34001\n@10 36020 24000\n@20 24000\n@30 36020 2C001\n@40 3FFFF\n@3FF 34030\n");
  ToolRun r = run({"info", image, "--json"});
  ASSERT_EQ(0, r.status) << r.errors;
  std::string expected =
      "{\n  \"words_used\": 9,\n  \"last_address\": \"3FF\",\n  \"words_free\": 1015,\n  "
      "\"instructions\": {\n";
  // The report lists instructions with a count of 0 too, in the order of kInstructions, so the
  // expected text is built from that table. DISABLE must be its last entry, as that is where the
  // comma is left out.
  for (const Instruction& in : kInstructions) {
    int count = in.name == "CALL"      ? 3
                : in.name == "JUMP"    ? 2
                : in.name == "RETURN"  ? 2
                : in.name == "RETURNI" ? 1
                                       : 0;
    expected += "    \"" + std::string(in.name) + "\": " + std::to_string(count) +
                (in.name == "DISABLE" ? "\n" : ",\n");
  }
  // The depth is 2 + 1 + 1: 000 calls 010, which calls 020; one entry for the interrupt; and 030,
  // reached from 3FF, calls 020. A row of the map stands for 32 words, so 010 is column 16 of the
  // first row and 040 begins the third, with ? for a word that no instruction encodes to.
  expected +=
      "  },\n  \"invalid_words\": [\n    {\"address\": \"040\", \"word\": \"3FFFF\"}\n  ],\n"
      "  \"max_call_depth\": 4,\n  \"recursive\": false,\n  \"memory_map\": [\n"
      "    \"##..............##..............\",\n"
      "    \"#...............##..............\",\n"
      "    \"?...............................\",\n";
  // Rows 3 to 30 are the empty addresses 060 to 3DF. The last row, 3E0 to 3FF, ends with the JUMP
  // at 3FF.
  for (int row = 3; row < 31; ++row) expected += "    \"................................\",\n";
  expected += "    \"...............................#\"\n  ]\n}\n";
  EXPECT_EQ(expected, r.out);
  // The same image without --json, so the text report must agree with the figures above. Parts of
  // it are searched for, which leaves its layout elsewhere free.
  ToolRun text = run({"info", image});
  EXPECT_NE(std::string::npos,
            text.out.find(image + ": 9 words used, last address 3FF, 1015 words free\n"));
  EXPECT_NE(std::string::npos, text.out.find("\n  CALL     3\n"));
  EXPECT_NE(std::string::npos,
            text.out.find("\nWords that no instruction encodes to: 1\n  040  3FFFF\n"));
  EXPECT_NE(std::string::npos,
            text.out.find("Call stack: at most 4 deep: 2 in the main program from 000, 1 for the "
                          "interrupt, 1 in the interrupt routine from 3FF\n"));
}

TEST_F(ImageTool, InfoOfAnEmptyImageAndOfARecursiveOne) {
  // A zero word counts as unused even when the file gives it, so there is no last address and the
  // report has null.
  ToolRun empty = run({"info", folder.write("e.hex", "0\n"), "--json"});
  EXPECT_NE(
      std::string::npos,
      empty.out.find("\"words_used\": 0,\n  \"last_address\": null,\n  \"words_free\": 1024,"));
  // Without a single call the depth is still 1: the return address that an interrupt puts on the
  // stack.
  EXPECT_NE(std::string::npos, empty.out.find("\"max_call_depth\": 1,\n  \"recursive\": false,"));
  // 000 CALL 010; 010 CALL 020; 020 CALL 010: a cycle.
  ToolRun cycle = run({"info", folder.write("r.hex", "36010\n@10 36020\n@20 36010\n"), "--json"});
  // A cycle has no deepest point, so the depth is null rather than a number, and recursive tells
  // why.
  EXPECT_NE(std::string::npos, cycle.out.find("\"max_call_depth\": null,\n  \"recursive\": true,"));
  ToolRun text = run({"info", folder.path("r.hex")});
  EXPECT_NE(std::string::npos, text.out.find("Call stack: recursive (the routine at 010 is on a "
                                             "cycle of calls); its depth has no bound\n"));
}

// The worst case is the main program's deepest point, one return address
// for the interrupt, and the interrupt routine's own depth on top.
TEST(CallDepth, WorstCaseAddsTheInterruptOnTopOfTheMainProgram) {
  // The sums are main_program + 1 + interrupt: 1 + 1 + 0, 0 + 1 + 1 and 0 + 1 + 0. In the last
  // case 34000 at address 000 jumps to itself, so the CALL at 001 is not reached and adds nothing.
  const struct {
    const char* what;
    std::vector<std::pair<std::size_t, std::uint32_t>> words;
    std::size_t main_program, interrupt, worst_case;
  } cases[] = {
      {"a CALL to a RETURN, and a vector of RETURNI",
       {{0, 0x36010}, {1, 0x34001}, {0x10, 0x24000}, {0x3FF, 0x2C001}},
       1,
       0,
       2},
      {"the interrupt routine calls a RETURN",
       {{0, 0x34000}, {0x3FF, 0x34300}, {0x300, 0x36010}, {0x301, 0x2C001}, {0x10, 0x24000}},
       0,
       1,
       2},
      {"a CALL behind an idle loop is never reached",
       {{0, 0x34000}, {1, 0x36010}, {0x10, 0x24000}, {0x3FF, 0x2C001}},
       0,
       0,
       1},
  };
  for (const auto& c : cases) {
    // A new memory for each case keeps the words of one case out of the next.
    ProgramMemory memory;
    for (const auto& [address, word] : c.words) memory.store_word(address, word);
    CallDepth depth = call_depth(memory);
    EXPECT_EQ(c.main_program, depth.main_program) << c.what;
    EXPECT_EQ(c.interrupt, depth.interrupt) << c.what;
    // Comparing with an optional also fails cleanly when the depth has no bound, where reading the
    // value out of an empty optional would not.
    EXPECT_EQ(std::optional<std::size_t>(c.worst_case), depth.worst_case) << c.what;
  }
}

// A target both jumped to and called is named as a routine, whichever
// comes first in the image.
TEST_F(ImageTool, DisasmNamesATargetThatIsAlsoCalledAsARoutine) {
  // The first image has the JUMP at 000 and the CALL at 001, the second the other way round.
  // Naming a target at its first use would give L_010 in the first image.
  for (const char* words : {"34010\n36010\n@10 24000\n", "36010\n34010\n@10 24000\n"}) {
    ToolRun r = run({"disasm", folder.write("both.hex", words)});
    ASSERT_EQ(0, r.status) << r.errors;
    EXPECT_NE(std::string::npos, r.out.find("JUMP sub_010")) << words << r.out;
    EXPECT_NE(std::string::npos, r.out.find("CALL sub_010")) << words << r.out;
    EXPECT_NE(std::string::npos, r.out.find("\nsub_010:")) << words << r.out;
    // The target has one name throughout, so L_010 may appear neither as a label nor as an
    // operand.
    EXPECT_EQ(std::string::npos, r.out.find("L_010")) << words << r.out;
  }
}

TEST(CallDepth, FollowsFlowThroughConditionalReturnsAndJumps) {
  // In the first case 25000 is RETURN Z, which may not return, so the flow goes on to 011 and its
  // call: 000 to 010 to 020 is 2 deep. In the second the plain RETURN at 010 leaves 011 unreached,
  // so the depth is 1. In the third both ways of the JUMP NZ count: going on gives 1, jumping to
  // 005 gives 005 to 020 to 010, which is 2, and the deeper one is reported.
  const struct {
    const char* what;
    std::vector<std::pair<std::size_t, std::uint32_t>> words;
    std::size_t main_program;
  } cases[] = {
      {"a RETURN Z goes on to a call",
       {{0, 0x36010}, {0x10, 0x25000}, {0x11, 0x36020}, {0x12, 0x24000}, {0x20, 0x24000}},
       2},
      {"a RETURN ends the routine",
       {{0, 0x36010}, {0x10, 0x24000}, {0x11, 0x36020}, {0x20, 0x24000}},
       1},
      {"a JUMP NZ reaches both ways",
       {{0, 0x35405}, {1, 0x36010}, {5, 0x36020}, {0x10, 0x24000}, {0x20, 0x36010}},
       2},
      {"an unconditional JUMP skips what follows it",
       {{0, 0x34005}, {1, 0x36010}, {5, 0x24000}},
       0},
      {"flow stops at 3FF", {{0x3FE, 0x00000}, {0, 0x343FE}}, 0},
  };
  for (const auto& c : cases) {
    ProgramMemory memory;
    for (const auto& [address, word] : c.words) memory.store_word(address, word);
    CallDepth depth = call_depth(memory);
    EXPECT_EQ(c.main_program, depth.main_program) << c.what;
    // The list holds one step for each nested call of the deepest path, so its length must equal
    // the depth.
    EXPECT_EQ(c.main_program, depth.main_calls.size()) << c.what;
    EXPECT_FALSE(depth.recursive) << c.what;
  }
}

// The path of the worst case, outermost call first: the deeper of two
// routines, and the routine at 3FF with its own calls.
TEST(CallDepth, NamesTheCallsOfTheDeepestNesting) {
  // The JUMP at 002 is to itself. It ends the main program there, so the flow does not run on
  // through the zero words into the routine at 010.
  ProgramMemory memory;
  // 000 CALL 020; 001 CALL 010; 010 RETURN; 020 CALL 030; 030 RETURN;
  // 3FF CALL 040; 040 RETURNI ENABLE.
  const std::vector<std::pair<std::size_t, std::uint32_t>> words = {
      {0x000, 0x36020}, {0x001, 0x36010}, {0x002, 0x34002}, {0x010, 0x24000}, {0x020, 0x36030},
      {0x021, 0x24000}, {0x030, 0x24000}, {0x3FF, 0x36040}, {0x040, 0x2C001}};
  for (auto [address, word] : words) {
    memory.store_word(address, word);
  }
  CallDepth depth = call_depth(memory);
  // A step is the address of the CALL and then its target. The call at 001 to 010 is reached but
  // is just 1 deep, so the path through 020 is the one listed.
  EXPECT_EQ(depth.main_calls, (std::vector<CallStep>{{0x000, 0x020}, {0x020, 0x030}}));
  // The CALL sits at 3FF itself, so the interrupt's path begins there and not at a jump target.
  EXPECT_EQ(depth.interrupt_calls, (std::vector<CallStep>{{0x3FF, 0x040}}));
  // Two nested calls, one return address for the interrupt and one call in its routine make 4.
  EXPECT_EQ(depth.worst_case, 4u);
}

TEST_F(ImageTool, DiffListsEveryDifferenceDisassembled) {
  std::string a = folder.write("a.hex", "00A05\n34005\n");
  // The second image is a MIF, so the comparison is of words and not of file text. 001 is alike in
  // both and must not be listed; 3FF is not given in a.hex and so counts there as 00000, which
  // reads as LOAD s00, 00.
  std::string b = folder.write(
      "b.mif",
      "WIDTH=18;\nDEPTH=1024;\nCONTENT BEGIN\n0 : 00A06;\n1 : 34005;\n3FF : 3FFFF;\nEND;\n");
  ToolRun differ = run({"diff", a, b});
  // Here status 1 means that the images differ, so faults need another one: a file that cannot be
  // read gives 2, where convert gives 1.
  EXPECT_EQ(1, differ.status);
  EXPECT_EQ("--- " + a + "\n+++ " + b +
                "\n-000 00A05  LOAD s0A, 05\n+000 00A06  LOAD s0A, 06\n-3FF 00000  LOAD s00, "
                "00\n+3FF 3FFFF  (no instruction)\n",
            differ.out);
  ToolRun same = run({"diff", a, a});
  EXPECT_EQ(0, same.status);
  EXPECT_EQ("", same.out);
  ToolRun bad = run({"diff", a, folder.path("none.hex")});
  EXPECT_EQ(2, bad.status);
  EXPECT_EQ("vorel2-image: " + folder.path("none.hex") + ": No such file or directory\n",
            bad.errors);
  // A missing operand gives 2 as well, so a script can tell a difference from any of the faults
  // tested here.
  EXPECT_EQ(2, run({"diff", a}).status);
}

TEST_F(ImageTool, HelpAndVersion) {
  ToolRun version = run({"--version"});
  EXPECT_EQ(0, version.status);
  EXPECT_EQ("vorel2-image 1.20\n", version.out);
  ToolRun help = run({"--help"});
  EXPECT_EQ(0, help.status);
  // A position of 0 means that the help begins with the usage line; the text after it is left
  // free.
  EXPECT_EQ(0u, help.out.find("Usage: vorel2-image COMMAND ARGUMENT...\n"));
}

// Each command's --help shows its own usage, wherever it stands among the
// command's arguments, and reads no image; after "--" it is an operand.
TEST_F(ImageTool, EachCommandHasItsOwnHelp) {
  // missing.hex does not exist, so a command that read its image before looking for --help would
  // fail with status 1.
  const std::vector<std::vector<std::string>> asks = {
      {"convert", "--help"}, {"convert", "missing.hex", "out.mif", "--help"},
      {"disasm", "--help"},  {"info", "missing.hex", "--help", "--json"},
      {"diff", "--help"},
  };
  for (const std::vector<std::string>& args : asks) {
    ToolRun help = run(args);
    EXPECT_EQ(0, help.status) << args[0];
    EXPECT_EQ(0u, help.out.find("Usage: vorel2-image " + args[0] + " ")) << args[0];
    EXPECT_NE(std::string::npos, help.out.find("  --help ")) << args[0];
    EXPECT_EQ("", help.errors) << args[0];
  }
  // After "--" the text --help is the name of an image, which does not exist, so the run fails
  // with the status of an unreadable file and prints no usage.
  ToolRun operand = run({"info", "--", "--help"});
  EXPECT_EQ(1, operand.status);
  EXPECT_EQ("", operand.out);
}

}  // namespace
}  // namespace vorel2
