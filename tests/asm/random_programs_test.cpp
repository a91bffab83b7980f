// Seeded random programs, valid and faulty, through vorel2 (each pass reading
// back the pass file of the pass before it) and through vorel2-asm (the
// passes in memory): the eight outputs must be byte-identical, and so must
// the pass files that --keep-intermediate writes and the console that the
// library writes in pass order. The programs mix line ends, blanks and TABs,
// letter case, NUL bytes inside lines and a Ctrl-Z before junk: the places
// where reading a pass file back changes a record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "asm/assembly.h"
#include "assembler/run_assembler.h"
#include "assembler/source_assembly.h"
#include "scratch_file.h"

namespace vorel2 {
namespace {

namespace fs = std::filesystem;

class Generator {
 public:
  explicit Generator(unsigned seed) : random_(seed) {}

  std::string program() {
    std::string text;
    int lines = pick(1, 40);
    // Half the programs avoid every fault, so that most of those assemble.
    careful_ = chance(50);
    for (int i = 0; i < lines; ++i) {
      if (careful_ && (i == 0 || i + 1 == lines)) text += i == 0 ? "top: " : "tail:";
      text += line();
      if (i + 1 < lines || chance(80)) text += line_end();
    }
    if (chance(5)) text += std::string(1, '\x1a') + "JUNK after the end\n";
    return text;
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(int percent) { return pick(1, 100) <= percent; }
  template <typename T>
  const T& one_of(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(pick(0, static_cast<int>(items.size()) - 1))];
  }
  std::string mixed_case(std::string word) {
    for (char& c : word) {
      if (chance(30)) c = static_cast<char>(std::islower(c) ? std::toupper(c) : std::tolower(c));
    }
    return word;
  }
  std::string blank() { return one_of<std::string>({"", " ", "  ", "\t", " \t "}); }
  std::string line_end() { return one_of<std::string>({"\r\n", "\n", "\r", "\r\n", "\n\n"}); }
  std::string label() { return one_of<std::string>({"start", "loop", "isr", "Loop", "wait_1"}); }
  std::string name() { return one_of<std::string>({"max", "port", "count", "idle", "limit"}); }
  std::string hex(int digits) {
    std::string text;
    for (int i = 0; i < digits; ++i) text += "0123456789abcdefABCDEF"[pick(0, 21)];
    if (digits == 3 && chance(90)) text[0] = "0123"[pick(0, 3)];
    return text;
  }
  std::string reg() {
    if (!careful_ && chance(15)) return name();
    return mixed_case("s" + std::string(1, "01"[pick(0, 1)]) + hex(1));
  }
  std::string second() {
    switch (pick(0, 3)) {
      case 0: return reg();
      case 1: return careful_ ? hex(2) : name();
      case 2: return hex(2);
      default: return careful_ || chance(90) ? hex(2) : hex(pick(1, 3));
    }
  }
  std::string target() {
    if (careful_) return chance(70) ? (chance(50) ? "top" : "tail") : "0" + hex(2);
    return chance(80) ? label() : hex(3);
  }
  std::string flag() { return mixed_case(one_of<std::string>({"z", "nz", "c", "nc"})); }

  std::string statement() {
    static const std::vector<std::string> arithmetic = {"LOAD", "AND",   "OR",  "XOR",
                                                        "ADD",  "ADDCY", "SUB", "SUBCY"};
    static const std::vector<std::string> shifts = {"SR0", "SR1", "SRX", "SRA", "RR",
                                                    "SL0", "SL1", "SLX", "SLA", "RL"};
    switch (pick(0, careful_ ? 8 : 12)) {
      case 0:
      case 1:
        return mixed_case(one_of(arithmetic)) + blank() + " " + reg() + "," + blank() + second();
      case 2: return mixed_case(one_of(shifts)) + " " + reg();
      case 3: return mixed_case("JUMP") + " " + (chance(50) ? flag() + ", " : "") + target();
      case 4: return mixed_case("CALL") + "\t" + (chance(50) ? flag() + "," : "") + target();
      case 5: return mixed_case("RETURN") + (chance(40) ? " " + flag() : "");
      case 6:
        return mixed_case(one_of<std::string>({"INPUT", "OUTPUT"})) + " " + reg() + ", " +
               (chance(50) ? "( " + reg() + ")" : second());
      case 7: return mixed_case("RETURNI") + " " + mixed_case(chance(50) ? "enable" : "disable");
      case 8: return mixed_case(chance(50) ? "ENABLE" : "DISABLE") + " " + mixed_case("interrupt");
      case 9: return mixed_case("CONSTANT") + " " + name() + ", " + hex(2);
      case 10: return mixed_case("NAMEREG") + " " + reg() + ", " + name();
      case 11: return mixed_case("ADDRESS") + " " + hex(3);
      default: return one_of<std::string>({"LAOD s00, 01", "ADD s00, s01, s02", "ENABLE", "FOO"});
    }
  }

  std::string line() {
    std::string text = blank();
    int kind = pick(0, 9);
    if (kind == 0) return text;
    if (kind == 1) return text + "; only a comment: with a colon" + blank();
    if (!careful_ && chance(35)) text += label() + ":" + blank();
    if (kind > 2) text += statement();
    if (chance(40)) text += blank() + " ;" + one_of<std::string>({" note", "", ";", " a, b"});
    if (chance(4))
      text.insert(static_cast<std::size_t>(pick(0, static_cast<int>(text.size()))), 1, '\0');
    return text;
  }

  std::mt19937 random_;
  bool careful_ = false;
};

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class RandomPrograms : public ::testing::Test {
 protected:
  void SetUp() override {
    // A name of this process's own: the test may run beside another build's.
    dir_ = scratch_file("work-" + std::to_string(std::random_device{}()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    previous_ = fs::current_path();
    fs::current_path(dir_);
    write("ROM_form.coe", "memory_initialization_radix=16;\r\nmemory_initialization_vector=\n");
    write("ROM_form.vhd", "-- {name}\n{begin template}\nentity {name}\n  {INIT_00} {INITP_01}\n");
    write("ROM_form.v", "{begin template}\n// {name}\n{INIT_3F}\n");
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }

  fs::path dir_, previous_;
};

const char* const kOutputs[] = {"prog.log", "prog.coe", "prog.vhd", "prog.v",
                                "prog.m",   "prog.fmt", "prog.hex", "prog.dec"};
const char* const kPassFiles[] = {"pass1.dat", "pass2.dat",    "pass3.dat", "pass4.dat",
                                  "pass5.dat", "constant.txt", "labels.txt"};

TEST_F(RandomPrograms, InMemoryRunsWriteWhatVorel2Writes) {
  Generator generator(20270102);
  int succeeded = 0;
  for (int i = 0; i < 200; ++i) {
    std::string program = generator.program();
    SCOPED_TRACE("program " + std::to_string(i) + ":\n" + program);
    for (const char* folder : {"asm", "quiet"}) fs::remove_all(folder);
    write("prog.dvl", program);
    std::string vorel2_console;
    TextWriter console = TextWriter::capture(&vorel2_console);
    int status = run_assembler("prog", console);
    if (vorel2_console.find("err number") != std::string::npos) continue;  // no statement

    // vorel2-asm with --keep-intermediate: the passes in pass order, one
    // sweep each, writing the pass files.
    fs::create_directories("asm/work");
    AssembleOptions options;
    options.source_path = "prog.dvl";
    options.name = "prog";
    options.output_dir = "asm";
    options.template_dir = ".";
    options.work_dir = "asm/work";
    EXPECT_EQ(assemble(options).succeeded, status == 0);
    // After an error vorel2 stops its pass, vorel2-asm checks the rest.
    for (const char* file : kPassFiles) {
      if (status != 0) break;
      EXPECT_EQ(read(file), read(fs::path("asm/work") / file)) << file;
    }

    // vorel2-asm without: the passes that can share a sweep share it.
    fs::create_directories("quiet");
    options.output_dir = "quiet";
    options.work_dir = "";
    EXPECT_EQ(assemble(options).succeeded, status == 0);
    EXPECT_EQ(std::distance(fs::directory_iterator("quiet"), fs::directory_iterator()),
              status == 0 ? 8 : 0);
    if (status == 0) {
      ++succeeded;
      for (const char* file : kOutputs) {
        EXPECT_EQ(read(file), read(fs::path("asm") / file)) << file;
        EXPECT_EQ(read(file), read(fs::path("quiet") / file)) << file;
      }
    }

    // The console of the library, stopping at the first error as vorel2 does.
    std::string library_console;
    TextWriter library = TextWriter::capture(&library_console);
    AssemblyRequest request;
    request.source_path = "prog.dvl";
    request.name = "prog";
    request.outputs = {"prog.log", "prog.coe", "prog.vhd", "prog.v",
                       "prog.m",   "prog.fmt", "prog.hex", "prog.dec"};
    request.console = &library;
    request.go_on_after_errors = false;
    assemble_source(request);
    library.flush();
    EXPECT_EQ(library_console, vorel2_console);
  }
  // The generator makes enough valid programs to compare outputs at all.
  EXPECT_GT(succeeded, 60);
}

// vorel2-asm holds the two listings in memory while pass 4 runs, until their
// comment columns are known; listings too large to hold are written in a
// sweep of their own. A long label makes every line of both wide.
TEST_F(RandomPrograms, ListingsTooLargeToHoldAreWrittenAsVorel2WritesThem) {
  std::string program = std::string(9000, 'a') + ": LOAD s00, 01 ; the widest label\r\n";
  for (int i = 0; i < 1000; ++i) program += "ADD s01, 02 ; step " + std::to_string(i) + "\r\n";
  program += "JUMP " + std::string(9000, 'a') + " ; the widest statement last\r\n";
  write("prog.dvl", program);
  std::string vorel2_console;
  TextWriter console = TextWriter::capture(&vorel2_console);
  ASSERT_EQ(run_assembler("prog", console), 0) << vorel2_console;
  ASSERT_GT(fs::file_size("prog.fmt") + fs::file_size("prog.log"), std::uintmax_t{16} << 20);

  AssembleOptions options;
  options.source_path = "prog.dvl";
  options.name = "prog";
  options.output_dir = "quiet";
  options.template_dir = ".";
  fs::create_directories("quiet");
  ASSERT_TRUE(assemble(options).succeeded);
  for (const char* file : kOutputs) EXPECT_EQ(read(file), read(fs::path("quiet") / file)) << file;

  // The library's map has each address once, as if stage 6 had run only once.
  std::string formatted;
  AssemblyRequest request;
  request.source_path = "prog.dvl";
  request.formatted_text = &formatted;
  AssemblyResult result = assemble_source(request);
  ASSERT_TRUE(result.succeeded);
  EXPECT_EQ(result.map.addresses.size(), 1002u);
  EXPECT_EQ(formatted.size(), fs::file_size("prog.fmt") - 1002);  // LF for CR LF
}

}  // namespace
}  // namespace vorel2
