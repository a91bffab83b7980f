// The readers of every format: the syntax each accepts, and the faults each
// refuses with the file, the line and what is wrong.
#include "image/formats/image_reader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/text.h"
#include "temp_folder.h"

namespace vorel2 {
namespace {

using Words = std::map<std::size_t, std::uint32_t>;

// Every word of the image: those listed, and 00000 elsewhere.
void expect_words(const ProgramMemory& memory, const Words& words) {
  // The loop runs over the whole memory, not over the listed words, so a reader that stores a
  // stray word at an unlisted address fails here too.
  for (std::size_t a = 0; a < ProgramMemory::kWords; ++a) {
    auto listed = words.find(a);
    // A failed ASSERT returns from this helper alone. The calling test goes on with its next case,
    // so one wrong image gives one mismatch, not up to 1024.
    ASSERT_EQ(listed == words.end() ? 0u : listed->second, memory.word(a)) << "address " << a;
  }
}

// The separator goes before each item but the first, so none trails: repeated("0", 3, ", ") gives
// "0, 0, 0", and a count of 0 gives an empty text. Callers that need a final newline, comma or
// bracket add it themselves.
std::string repeated(const std::string& item, std::size_t count, const std::string& separator) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += (i ? separator : "") + item;
  return text;
}

// An Intel HEX record with its checksum.
std::string ihex_record(const std::vector<unsigned>& bytes) {
  // The caller passes the whole record as bytes: data count, two address bytes, type, then the
  // data. The count is not worked out here, so it must match the data given.
  unsigned sum = 0;
  std::string text = ":";
  for (unsigned b : bytes) {
    text += hex2_text(b);
    sum += b;
  }
  // The checksum is what brings the sum of the bytes to a multiple of 256. The bytes 3, 0, 0, 0,
  // 0, 0, 1 sum to 4, so it is 256 - 4 = 252, FC. The outer % 256 turns the 256 of a sum that is
  // already a multiple into 00, which still fits two digits.
  return text + hex2_text((256 - sum % 256) % 256) + "\n";
}

std::string mif(const std::string& settings, const std::string& content) {
  return settings + "CONTENT BEGIN\n" + content + "END;\n";
}

// No radix is set here, so the cases that use the header alone have their addresses and words read
// as hexadecimal, as in "[0..3FF] : 0;".
const std::string kMifHeader = "WIDTH=18;\nDEPTH=1024;\n";

// The 72 init strings of an image whose word 000 is 3A5C1 and 001 is 1FFFF.
std::string init_strings(const std::string& data_form, const std::string& parity_form) {
  std::string text;
  // A string of 64 hex digits holds 256 bits, so the 64 data strings give 1024 times 16 bits: the
  // low 16 bits of each word. Address 000 stands at the right end, which is why FFFF of word 001
  // comes before A5C1 of word 000.
  for (int k = 0; k < 64; ++k) {
    std::string digits = k == 0 ? std::string(56, '0') + "FFFFA5C1" : std::string(64, '0');
    std::string line = data_form;
    // The first XX and the first DIGITS of the form are replaced, so any text after them, such as
    // a trailing comment with another INIT, is kept as it is. A form without one of the two makes
    // replace throw std::out_of_range.
    line.replace(line.find("XX"), 2, hex2_text(k));
    line.replace(line.find("DIGITS"), 6, digits);
    text += line + "\n";
  }
  // The 8 parity strings give 1024 times 2 bits: bits 17 and 16 of each word, again from the
  // right. Word 000 has 3 there (binary 11) and word 001 has 1 (binary 01), which together make
  // the last digit 0111, or 7.
  for (int k = 0; k < 8; ++k) {
    std::string digits = k == 0 ? std::string(63, '0') + "7" : std::string(64, '0');
    std::string line = parity_form;
    line.replace(line.find("XX"), 2, hex2_text(k));
    line.replace(line.find("DIGITS"), 6, digits);
    text += line + "\n";
  }
  return text;
}

// One text that must be read without fault. The words need list just those that are not 00000, as
// expect_words takes the rest to be zero.
struct Accepted {
  const char* what;
  ImageFormat format;
  std::string text;
  Words words;
};

TEST(ImageReader, AcceptsEachFormatsSyntax) {
  const std::string ten_twenty = "10 20 " + repeated("0", 1022, "\n");
  // Decimal, coefficient, MATLAB and C texts must give 1024 words, so they are filled up: 5, then
  // 1022 zeros, then 49153 puts the last at 3FF. The others may leave addresses out. Some values
  // show a rule: octal 17 is address 15, the C literal 010l is 8, -131072 is 20000 in 18 bits, and
  // "[11..14] : 1 10" repeats its words to give 1, 2, 1, 2. Intel HEX addresses count words, not
  // bytes, so six data bytes at 5 fill 5 and 6.
  const Accepted cases[] = {
      {"readmemh with addresses, comments and separators",
       ImageFormat::kHex,
       "// a comment\n@10 1_2345 /* a comment\nacross lines */ 3ffff\r\n@3ff 00001",
       {{0x10, 0x12345}, {0x11, 0x3FFFF}, {0x3FF, 1}}},
      {"address-tagged hex",
       ImageFormat::kMem,
       "@0000 00001 00002\n@0200 3FFFF\n",
       {{0, 1}, {1, 2}, {0x200, 0x3FFFF}}},
      {"readmemb",
       ImageFormat::kMemb,
       "@2 // third word\n00_0000_0000_0000_0101\n111111111111111111\n",
       {{2, 5}, {3, 0x3FFFF}}},
      {"decimal dump",
       ImageFormat::kDec,
       " " + repeated("0 ", 1023, "\r\n ") + "\r\n 262143 \r\n",
       {{0x3FF, 0x3FFFF}}},
      {"coefficient file, radix 10",
       ImageFormat::kCoe,
       "; header\nmemory_initialization_radix = 10;\nmemory_initialization_vector =\n7, 262143," +
           repeated("0", 1022, ", ") + ";\n",
       {{0, 7}, {1, 0x3FFFF}}},
      {"coefficient file, radix 2",
       ImageFormat::kCoe,
       "MEMORY_INITIALIZATION_RADIX=2;\nMEMORY_INITIALIZATION_VECTOR=\n11\n" +
           repeated("0", 1023, "\n") + ";",
       {{0, 3}}},
      {"MATLAB-syntax function",
       ImageFormat::kMatlab,
       "function bits = fill_p_program_store() % not [ this\n  bits = [ ...\n   5," +
           repeated(" 0", 1022, ",") + ", ... % a comment\n 49153, ...\n  ];\n\n  return;\n",
       {{0, 5}, {0x3FF, 49153}}},
      {"MIF of decimal addresses and binary words",
       ImageFormat::kMif,
       mif(kMifHeader + "ADDRESS_RADIX=DEC;\nDATA_RADIX=BIN;\n% a comment\nacross lines %\n",
           "  10 : 101; -- a comment\n  [11..14] : 1 10;\n  20 : 1 11 111;\n"),
       {{10, 5}, {11, 1}, {12, 2}, {13, 1}, {14, 2}, {20, 1}, {21, 3}, {22, 7}}},
      {"MIF of octal and unsigned words",
       ImageFormat::kMif,
       mif(kMifHeader + "address_radix=oct;\ndata_radix=uns;\n", "  17 : 262143;\n  [0..1] : 9;\n"),
       {{15, 0x3FFFF}, {0, 9}, {1, 9}}},
      {"MIF of signed decimal words",
       ImageFormat::kMif,
       mif(kMifHeader + "DATA_RADIX=DEC;\n", "  3FF : -1;\n  0 : -131072;\n"),
       {{0x3FF, 0x3FFFF}, {0, 0x20000}}},
      {"Intel HEX with an extended address of 0",
       ImageFormat::kIntelHex,
       ihex_record({2, 0, 0, 4, 0, 0}) + ihex_record({6, 0, 5, 0, 1, 0x23, 0x45, 3, 0xFF, 0xFF}) +
           ihex_record({0, 0, 0, 1}) + "\n",
       {{5, 0x12345}, {6, 0x3FFFF}}},
      {"Intel HEX with an extended segment address: segment 10 puts offset 0 at 100",
       ImageFormat::kIntelHex,
       ":020000020010EC\n:0300000001234594\n" + ihex_record({0, 0, 0, 1}) + "\n",
       {{0x100, 0x12345}}},
      {"C array of literals with suffixes",
       ImageFormat::kCHeader,
       "#include <stdint.h>\n#define P_WORDS 1024\nstatic const uint32_t p[P_WORDS] = { /* first "
       "*/ 0x3FFFFu, 010l, 9UL, // c\n" +
           repeated("0", 1021, ", ") + ",\n};\n",
       {{0, 0x3FFFF}, {1, 8}, {2, 9}}},
      {"C array of size 1024", ImageFormat::kCHeader,
       "unsigned long a[1024] = {" + repeated("1", 1024, ",") + "};",
       [] {
         // A list of 1024 pairs would be unwieldy, so a lambda called on the spot builds the map.
         // With 1 at every address, a word that was skipped and left at 00000 shows up.
         Words all;
         for (std::size_t a = 0; a < 1024; ++a) all[a] = 1;
         return all;
       }()},
      {"Verilog defparams",
       ImageFormat::kVerilog,
       init_strings("defparam rom.INIT_XX = 256'hDIGITS;", "defparam rom.INITP_XX = 256'hDIGITS;"),
       {{0, 0x3A5C1}, {1, 0x1FFFF}}},
      {"Verilog whose comments hold INIT lines with other digits",
       ImageFormat::kVerilog,
       "// defparam rom.INIT_00 = 256'h" + std::string(64, 'F') +
           ";\n/*\ndefparam rom.INITP_00 = 256'h" + std::string(64, 'F') + ";\n*/\n" +
           init_strings("defparam rom.INIT_XX = 256'hDIGITS; // INIT_01 = 256'h1",
                        "defparam rom.INITP_XX = 256'hDIGITS;"),
       {{0, 0x3A5C1}, {1, 0x1FFFF}}},
      {"VHDL generic map, lower-case digits, an INIT given twice alike, INITs in comments",
       ImageFormat::kVhdl,
       "-- INIT_00 => X\"" + std::string(64, 'F') + "\",\n" +
           init_strings(
               "    INIT_XX => X\"DIGITS\", -- INIT_01 => X\"" + std::string(64, 'E') + "\"",
               "    INITP_XX => x\"DIGITS\",") +
           "attribute INIT_00 of rom : label is \"" + std::string(56, '0') +
           "ffffa5c1\";\n-- INIT_xx is mentioned here\n",
       {{0, 0x3A5C1}, {1, 0x1FFFF}}},
  };
  // The cases share one file name without an extension, so the format passed to read_image is what
  // selects the syntax.
  test::TempFolder folder;
  for (const Accepted& c : cases) {
    // The trace adds the case's description to failures inside expect_words too, whose own message
    // gives just an address.
    SCOPED_TRACE(c.what);
    ImageRead read = read_image(folder.write("in", c.text), c.format);
    // The memory is dereferenced on the next line, so a refused text must end the test here, with
    // the reader's message as the explanation.
    ASSERT_TRUE(read.memory) << read.error;
    expect_words(*read.memory, c.words);
  }
}

// One text that must be refused. The message starts at the colon after the path, since the path of
// the temporary folder is not known until the test runs.
struct Refused {
  ImageFormat format;
  std::string text;
  std::string message;  // after "PATH"
};

TEST(ImageReader, RefusesFaultsNamingTheLine) {
  const std::string zeros_1023 = repeated("0", 1023, "\n") + "\n";
  // This is the valid record :03000000000001FC, which stores 00001 at address 000. Cases put it
  // beside a fault elsewhere, such as a missing end-of-file record, so that the record itself is
  // not what is refused.
  const std::string ok_data = ihex_record({3, 0, 0, 0, 0, 0, 1});
  const Refused cases[] = {
      {ImageFormat::kHex, "1\n40000\n", ":2: value 40000 is above 3FFFF (words have 18 bits)"},
      // CR LF, a lone CR and a lone LF each end one line.
      {ImageFormat::kHex, "1\r\n2\r\n40000\r\n",
       ":3: value 40000 is above 3FFFF (words have 18 bits)"},
      {ImageFormat::kHex, "1\r\r\n\n40000\r",
       ":4: value 40000 is above 3FFFF (words have 18 bits)"},
      {ImageFormat::kHex, "@400\n", ":1: address 400 is beyond 3FF (the memory holds 1024 words)"},
      {ImageFormat::kHex, "@3FF\n1\n2\n",
       ":3: address 400 is beyond 3FF (the memory holds 1024 words)"},
      {ImageFormat::kHex, "@5\n1\n@5 2\n",
       ":3: a second value for address 005 (first given on line 2)"},
      {ImageFormat::kHex, "12G45\n", ":1: '12G45' is no hexadecimal word"},
      {ImageFormat::kHex, "@x\n", ":1: '@x' is no address (@ and hexadecimal digits)"},
      {ImageFormat::kHex, "1 /* open\n2\n", ":2: a /* comment is not closed"},
      {ImageFormat::kHex, zeros_1023 + "0\n0\n", ":1025: more than 1024 words"},
      {ImageFormat::kMemb, "102\n", ":1: '102' is no binary word"},
      {ImageFormat::kDec, "1\n2\n", ":2: only 2 words; this format must give all 1024"},
      {ImageFormat::kDec, zeros_1023 + "0\n0\n", ":1025: more than 1024 words"},
      {ImageFormat::kDec, "0x1\n", ":1: '0x1' is no decimal number"},
      {ImageFormat::kDec, zeros_1023, ":1023: only 1023 words; this format must give all 1024"},
      {ImageFormat::kDec, "262144\n", ":1: value 262144 is above 262143 (words have 18 bits)"},
      {ImageFormat::kMatlab, "bits = [ 5, 262144 ]\n",
       ":1: value 262144 is above 262143 (words have 18 bits)"},
      {ImageFormat::kMemb, "1000000000000000000\n",
       ":1: value 1000000000000000000 is above 111111111111111111 (words have 18 bits)"},
      {ImageFormat::kCoe, "memory_initialization_vector=1;\n",
       ":1: memory_initialization_vector before memory_initialization_radix"},
      {ImageFormat::kCoe, "memory_initialization_radix=8;\n",
       ":1: memory_initialization_radix 8 (2, 10 or 16 is read)"},
      {ImageFormat::kCoe, "memory_initialization_radix=16;\nmemory_initialization_vector=1,\n2\n",
       ":3: memory_initialization_vector does not end with ';'"},
      {ImageFormat::kCoe, "memory_initialization_radix=16;\n",
       ":1: no memory_initialization_vector"},
      {ImageFormat::kCoe, "memory_initialization_radix=16;\nmemory_initialization_vector=1, 2;\n",
       ":2: only 2 words; this format must give all 1024"},
      {ImageFormat::kMatlab, "function x\n", ":1: no matrix '[ ... ]'"},
      {ImageFormat::kMatlab, "bits = [ 1, 2\n", ":1: the matrix is not closed by ']'"},
      {ImageFormat::kMatlab, "bits = [ 1, x ]\n", ":1: unexpected 'x' in the matrix"},
      {ImageFormat::kMif, "DEPTH=1024;\nCONTENT BEGIN\nEND;\n",
       ":2: WIDTH=18; is required before CONTENT"},
      {ImageFormat::kMif, "WIDTH=16;\n", ":1: WIDTH=16; (words have 18 bits; WIDTH=18 is read)"},
      {ImageFormat::kMif, "WIDTH=18;\nDEPTH=2048;\n",
       ":2: DEPTH=2048; (the memory holds 1024 words; DEPTH=1024 is read)"},
      {ImageFormat::kMif, kMifHeader + "DATA_RADIX=FLOAT;\n",
       ":3: radix FLOAT (BIN, OCT, DEC, UNS or HEX is read)"},
      {ImageFormat::kMif, mif(kMifHeader, "[0..3FF] : 0;\n5 : 1;\n"),
       ":5: a second value for address 005 (first given on line 4)"},
      {ImageFormat::kMif, mif(kMifHeader, "[10..5] : 0;\n"), ":4: the range ends before it starts"},
      {ImageFormat::kMif, mif(kMifHeader, "400 : 0;\n"),
       ":4: address 400 is beyond 3FF (the memory holds 1024 words)"},
      {ImageFormat::kMif, mif(kMifHeader, "0 : -1;\n"), ":4: a negative word needs DATA_RADIX=DEC"},
      {ImageFormat::kMif, mif(kMifHeader, "0 : " + repeated("0", 1025, " ") + ";\n"),
       ":4: an entry of more than 1024 words"},
      {ImageFormat::kMif, mif(kMifHeader + "DATA_RADIX=UNS;\n", "0 : -1;\n"),
       ":5: a negative word needs DATA_RADIX=DEC"},
      {ImageFormat::kMif, mif(kMifHeader + "DATA_RADIX=UNS;\n", "0 : 262144;\n"),
       ":5: value 262144 is above 262143 (words have 18 bits)"},
      {ImageFormat::kMif, mif(kMifHeader, "0 : 1;\n") + "0 : 2;\n", ":6: text after END;"},
      {ImageFormat::kMif, kMifHeader + "% open\n", ":3: a % comment is not closed"},
      {ImageFormat::kMif, kMifHeader + "CONTENT BEGIN\n0 : 1\n",
       ":4: the file ends where a word or ';' should follow"},
      {ImageFormat::kIntelHex, ok_data, ":1: no end-of-file record (:00000001FF)"},
      {ImageFormat::kIntelHex, ":0300000000000100\n",
       ":1: bad checksum 00 (the record's bytes give FC)"},
      {ImageFormat::kIntelHex, ok_data + ":00000001FF\n" + ok_data,
       ":3: a record after the end-of-file record"},
      {ImageFormat::kIntelHex, "03000000000001FC\n", ":1: a record must begin with ':'"},
      {ImageFormat::kIntelHex, ihex_record({2, 0, 0, 0, 0, 0}),
       ":1: a data record of 2 bytes (words have 3)"},
      {ImageFormat::kIntelHex, ihex_record({0, 0, 0, 9}), ":1: unknown record type 09"},
      {ImageFormat::kIntelHex, ihex_record({3, 0, 0, 0, 4, 0, 0}),
       ":1: value 40000 is above 3FFFF (words have 18 bits)"},
      {ImageFormat::kIntelHex, ihex_record({3, 4, 0, 0, 0, 0, 0}),
       ":1: address 400 is beyond 3FF (the memory holds 1024 words)"},
      {ImageFormat::kIntelHex, ihex_record({2, 0, 0, 4, 0, 1}) + ok_data,
       ":2: address 10000 is beyond 3FF (the memory holds 1024 words)"},
      {ImageFormat::kIntelHex, ":0300000000000\n", ":1: a record has an odd number of hex digits"},
      {ImageFormat::kBin, std::string(3071, '\0'),
       ": 3071 bytes; a .bin image is exactly 3072 bytes"},
      {ImageFormat::kBin, std::string(3073, '\0'),
       ": more than 3072 bytes; a .bin image is 1024 words of 3 bytes"},
      {ImageFormat::kBin, std::string(3, '\0') + "\x04" + std::string(3068, '\0'),
       ": word 001 (byte 3): value 40000 is above 3FFFF (words have 18 bits)"},
      {ImageFormat::kCHeader, "int a[512] = {0};",
       ":1: array size '512'; 1024 or a *_WORDS macro is read"},
      {ImageFormat::kCHeader, "#define A_WORDS 512\nint a[A_WORDS] = {0};",
       ":2: A_WORDS is not defined as 1024"},
      {ImageFormat::kCHeader, "int a[1024] = {1, 2};",
       ":1: only 2 words; this format must give all 1024"},
      {ImageFormat::kCHeader, "int a[1024] = {1, 2",
       ":1: the array's initialiser is not closed by '}'"},
      {ImageFormat::kCHeader, "int a[1024] = {1, 0x};", ":1: '0x' is no C integer literal"},
      {ImageFormat::kCHeader, "int a;\n", ":1: no array of the 1024 words"},
      {ImageFormat::kVerilog, "localparam INIT_00 = 256'h" + std::string(64, '0') + ";\n",
       ": no INIT_01 string of 64 hex digits"},
      {ImageFormat::kVhdl,
       init_strings("INIT_XX => X\"DIGITS\",", "INITP_XX => X\"DIGITS\",") + "INITP_07 => X\"" +
           std::string(63, '0') + "1\",\n",
       ":73: INITP_07 given again with other digits (first on line 72)"},
  };
  test::TempFolder folder;
  for (const Refused& c : cases) {
    // The file is named in.x, which is no known extension; the format again comes from the case
    // alone.
    std::string path = folder.write("in." + std::string(1, 'x'), c.text);
    ImageRead read = read_image(path, c.format);
    // EXPECT rather than ASSERT lets the remaining cases run after a failure. The message serves
    // as the case's name, as this table has no description.
    EXPECT_FALSE(read.memory) << c.message;
    // The whole error is compared, path included, so a change of wording or of a line number in
    // the reader must be made in the table too.
    EXPECT_EQ(path + c.message, read.error);
  }
}

TEST(ImageReader, RefusesAFileThatCannotBeRead) {
  test::TempFolder folder;
  // A file that cannot be opened has no line to name, so the path is followed directly by the
  // system's own text for the error.
  EXPECT_EQ(folder.path("none.hex") + ": No such file or directory",
            read_image(folder.path("none.hex"), ImageFormat::kHex).error);
  // On Linux a directory can be opened for reading and it is the read that fails, so this covers a
  // fault that a check of the open alone would miss.
  std::filesystem::create_directory(folder.path("dir.hex"));
  EXPECT_EQ(folder.path("dir.hex") + ": Is a directory",
            read_image(folder.path("dir.hex"), ImageFormat::kHex).error);
}

TEST(ImageReader, ShowsUnprintableBytesOfAFaultEscaped) {
  test::TempFolder folder;
  // The literal is split after \x00 because a hex escape takes in all hex digits that follow it,
  // the 2 included. The length 5 is given because a constructor without it would stop at the zero
  // byte: the bytes are '1', 1A, 00, '2' and a newline.
  std::string path = folder.write("in.hex", std::string("1\x1A\x00"
                                                        "2\n",
                                                        5));
  // The doubled backslashes stand for single ones in the message, which spells the bytes out as
  // \x1A and \x00. The 2 after the zero byte must appear as well: the zero byte does not end the
  // word.
  EXPECT_EQ(path + ":1: '1\\x1A\\x002' is no hexadecimal word",
            read_image(path, ImageFormat::kHex).error);
}

}  // namespace
}  // namespace vorel2
