// The library call on small fixtures: errors with their fields and places,
// fatal reports, the names with their definitions, the address map and what
// the observer is told; and a run from a buffer writes nothing.
#include "assembler/source_assembly.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "in_process_run.h"

namespace vorel2 {
namespace {

namespace fs = std::filesystem;

// Assembles text held in memory, with no outputs named and no observer. The request only points at
// the text, so the string must live until assemble_source returns; the result is handed back by
// value. "buffer.dvl" is just the name the source goes by.
AssemblyResult assemble_text(const std::string& text) {
  AssemblyRequest request;
  request.source_path = "buffer.dvl";
  request.source_text = &text;
  return assemble_source(request);
}

// One source with a single fault, and what the one resulting StatementError must say about it.
struct ExpectedError {
  const char* source;
  int pass;
  ErrorKind kind;
  StatementField field;
  int line;
  int column;  // of the field; 0 where the field is the statement
  const char* subject;
  const char* text;
};

TEST(SourceAssembly, EachErrorWithItsPassKindFieldAndPlace) {
  const ExpectedError cases[] = {
      {"LOAD s00, 01\r\n\r\n  LAOD s00, 01\r\n", 2, ErrorKind::unknown_instruction,
       StatementField::instruction, 3, 3, "LAOD", "LAOD is not a valid instruction."},
      {"x-y: RETURN\n", 2, ErrorKind::invalid_name, StatementField::label, 1, 1, "x-y",
       "Invalid label or name: x-y"},
      {"\tJUMP nz loop\n", 4, ErrorKind::invalid_name, StatementField::operand1, 1, 7, "nz loop",
       "Invalid label or name: nz loop"},
      {"ADDRESS 004\nADDRESS 002\n", 3, ErrorKind::backwards_skip, StatementField::operand1, 2, 9,
       "002", "Use of ADDRESS 002 directive has caused"},
      {"a: RETURN\r a: RETURN\r", 3, ErrorKind::duplicate_label, StatementField::label, 2, 2, "a",
       "Duplicate label specified: a"},
      {"JUMP mian\nmain: RETURN\n", 4, ErrorKind::unknown_label, StatementField::operand1, 1, 6,
       "mian", "Address is not 3-digits: mian"},
      {"LOAD s00, 140\n", 4, ErrorKind::invalid_operand, StatementField::operand2, 1, 11, "140",
       "Invalid second operand: 140"},
      {"OUTPUT s01, (s40)\n", 4, ErrorKind::invalid_register, StatementField::operand2, 1, 13,
       "(s40)", "Invalid register name in second operand: (s40)"},
  };
  for (const ExpectedError& c : cases) {
    SCOPED_TRACE(c.source);
    AssemblyResult result = assemble_text(c.source);
    EXPECT_FALSE(result.succeeded);
    // Exactly one error is required, so a fault must not bring further errors after it; the
    // assertion also guards the access to errors[0].
    ASSERT_EQ(result.errors.size(), 1u);
    const StatementError& e = result.errors[0];
    EXPECT_EQ(e.pass, c.pass);
    EXPECT_EQ(e.kind, c.kind);
    EXPECT_EQ(e.field, c.field);
    EXPECT_EQ(e.place.line, c.line);
    // The place holds columns for every field of the statement; place_of picks those of the field
    // at fault.
    EXPECT_EQ(place_of(e.place.columns, e.field).column, c.column);
    EXPECT_EQ(e.subject, c.subject);
    EXPECT_EQ(e.text, c.text);
  }
}

TEST(SourceAssembly, NotesAreTheExplanationLinesAndTheConsoleIsMadeOfThem) {
  // The value is written 1g but reported as 1G, because messages show it in upper case.
  AssemblyResult result = assemble_text("CONSTANT max, 1g\n");
  ASSERT_EQ(result.errors.size(), 1u);
  const StatementError& e = result.errors[0];
  EXPECT_EQ(e.text, "Constant value '1G' is not valid.");
  EXPECT_EQ(e.notes, std::vector<std::string>{
                         "2-digit hexadecimal constant in range '00' to 'FF' required."});
  // The console form puts an empty line first, "ERROR - " before the text and eight spaces before
  // each note.
  EXPECT_EQ(console_lines(e),
            (std::vector<std::string>{
                "", "ERROR - Constant value '1G' is not valid.",
                "        2-digit hexadecimal constant in range '00' to 'FF' required."}));
}

TEST(SourceAssembly, EveryErrorOfTheFailingPassAndNoneOfALaterOne) {
  // Pass 2 finds two errors; the unknown label of pass 4 is not looked for.
  AssemblyResult result = assemble_text("FOO\nJUMP nowhere\nRETURN Q\n");
  ASSERT_EQ(result.errors.size(), 2u);
  EXPECT_EQ(result.errors[0].place.line, 1);
  EXPECT_EQ(result.errors[1].place.line, 3);
  EXPECT_EQ(result.errors[1].kind, ErrorKind::invalid_flag_test);
}

TEST(SourceAssembly, NamesWithTheirValuesAndDefinitions) {
  AssemblyResult result = assemble_text(
      "CONSTANT max, 3f\n"
      "  NAMEREG s03, count\n"
      "start: LOAD count, max ; go\n"
      "\n"
      "ADDRESS 010\n"
      " loop: SUB count, 01\n"
      "JUMP NZ, loop\n");
  ASSERT_TRUE(result.succeeded);
  const ProgramMap& map = result.map;
  ASSERT_EQ(map.constants.size(), 1u);
  EXPECT_EQ(map.constants[0].name, "max");
  EXPECT_EQ(map.constants[0].value, "3F");
  EXPECT_EQ(map.constants[0].line, 1);
  // The column is that of the defined name, not of the statement: CONSTANT takes columns 1 to 8,
  // so max starts at 10.
  EXPECT_EQ(map.constants[0].column, 10);
  ASSERT_EQ(map.registers.size(), 1u);
  EXPECT_EQ(map.registers[0].name, "count");
  EXPECT_EQ(map.registers[0].value, "s03");
  EXPECT_EQ(map.registers[0].line, 2);
  // NAMEREG defines its second operand, so the column is that of count: after two spaces, NAMEREG
  // takes 3 to 9, s03 and its comma 11 to 14, and count starts at 16.
  EXPECT_EQ(map.registers[0].column, 16);
  ASSERT_EQ(map.labels.size(), 2u);
  EXPECT_EQ(map.labels[0].name, "start");
  EXPECT_EQ(map.labels[0].value, "000");
  EXPECT_EQ(map.labels[1].name, "loop");
  EXPECT_EQ(map.labels[1].value, "010");
  EXPECT_EQ(map.labels[1].line, 6);
  EXPECT_EQ(map.labels[1].column, 2);
}

TEST(SourceAssembly, EveryAddressInUseWithItsCodeStatementAndLine) {
  AssemblyResult result = assemble_text(
      "start: LOAD s0a, 05 ;init\r\n"
      "; nothing\r\n"
      "ADDRESS 3FE\r\n"
      "loop:\tJUMP  NZ ,  loop   ;repeat\r\n"
      "RETURN\r\n");
  ASSERT_TRUE(result.succeeded);
  const std::vector<AddressEntry>& a = result.map.addresses;
  // Five lines give three entries: the comment line and the ADDRESS directive have none. RETURN
  // follows the JUMP at 3FE and so gets 3FF, the last address.
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].address, 0);
  EXPECT_EQ(a[0].code, "00A05");
  EXPECT_EQ(a[0].line, 1);
  EXPECT_EQ(a[0].label, "start");
  // The statement keeps the letter case and inner spacing of the source, while the label, the
  // comment and the blanks around the statement are left out.
  EXPECT_EQ(a[0].statement, "LOAD s0a, 05");
  EXPECT_EQ(a[1].address, 0x3FE);
  EXPECT_EQ(a[1].code, "357FE");
  EXPECT_EQ(a[1].line, 4);
  EXPECT_EQ(a[1].statement, "JUMP  NZ ,  loop");
  EXPECT_EQ(a[2].address, 0x3FF);
  EXPECT_EQ(a[2].code, "24000");
  EXPECT_EQ(a[2].label, "");
  EXPECT_EQ(result.memory.text(0x3FE), "357FE");
}

// Turns each statement the observer is told about into one line of text, so that a whole run can
// be compared as a list of strings. A line holds the source line number, the instruction,
// kind:value:register number for both operands, and after the @ the columns of the first operand
// and of the comment. The texts are copies, so nothing here refers to a statement once its call
// has ended.
class Recorder : public RunObserver {
 public:
  void statement_resolved(const CheckedStatement& s) override {
    std::string text = std::to_string(s.place.line) + " " + std::string(s.instruction);
    for (const OperandResolution* r : {&s.operand1_resolution, &s.operand2_resolution}) {
      text += " " + std::to_string(static_cast<int>(r->kind)) + ":" + r->value + ":" +
              std::to_string(r->register_number);
    }
    text += " @" + std::to_string(s.place.columns.operand1.column) + "," +
            std::to_string(s.place.columns.comment.column);
    seen.push_back(text);
  }
  std::vector<std::string> seen;
};

TEST(SourceAssembly, TheObserverSeesHowEachOperandResolved) {
  std::string text =
      "CONSTANT port, 10\nNAMEREG s02, x\nhere: OUTPUT x, port\nINPUT s1f, (x)\n"
      "CALL C, here\nJUMP 3ff\nENABLE interrupt ;on\n";
  AssemblyRequest request;
  request.source_path = "p.dvl";
  // The request keeps pointers to the text and the recorder, so both must outlive the call below.
  request.source_text = &text;
  Recorder recorder;
  request.observer = &recorder;
  ASSERT_TRUE(assemble_source(request).succeeded);
  // Gives a kind the way Recorder writes it, as its number, so the expected lines stay right if
  // the enumerators are reordered.
  auto k = [](OperandKind kind) { return std::to_string(static_cast<int>(kind)); };
  // An operand with nothing to resolve has an empty value and register number -1.
  const std::string none = k(OperandKind::none) + "::-1";
  EXPECT_EQ(
      recorder.seen,
      (std::vector<std::string>{
          "1 CONSTANT " + none + " " + none + " @10,0",
          "2 NAMEREG " + k(OperandKind::register_) + ":s02:2 " + k(OperandKind::new_name) +
              ":x:-1 @9,0",
          "3 OUTPUT " + k(OperandKind::register_) + ":s02:2 " + k(OperandKind::constant) +
              ":10:-1 @14,0",
          "4 INPUT " + k(OperandKind::register_) + ":s1F:31 " + k(OperandKind::register_) +
              ":(s02):2 @7,0",
          "5 CALL " + k(OperandKind::condition) + ":C:-1 " + k(OperandKind::label) + ":000:-1 @6,0",
          "6 JUMP " + k(OperandKind::number) + ":3FF:-1 " + none + " @6,0",
          "7 ENABLE " + k(OperandKind::word) + ":INTERRUPT:-1 " + none + " @8,18",
      }));
}

using SourceAssemblyFiles = InProcessRun;

TEST_F(SourceAssemblyFiles, ARunFromABufferWritesNothingAndReadsNoFile) {
  // The file of the same name says something else: the buffer is what counts.
  write("prog.dvl", "FOO\n");
  // FOO in the file would make the run fail, so success and the code 00001 show that the buffer
  // was used.
  std::string text = "LOAD s00, 01\n";
  AssemblyRequest request;
  request.source_path = "prog.dvl";
  request.source_text = &text;
  AssemblyResult result = assemble_source(request);
  EXPECT_TRUE(result.succeeded);
  EXPECT_EQ(result.memory.text(0), "00001");
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
    names.push_back(entry.path().filename().string());
  }
  // A directory is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  // The three templates come with the fixture; beside them only the file written above may exist.
  EXPECT_EQ(names,
            (std::vector<std::string>{"ROM_form.coe", "ROM_form.v", "ROM_form.vhd", "prog.dvl"}));
}

TEST_F(SourceAssemblyFiles, FatalReportsWithCodeFileAndStage) {
  AssemblyRequest missing;
  // With no source_text given, the source is read from the file, which doesn't exist.
  missing.source_path = "absent.dvl";
  AssemblyResult result = assemble_source(missing);
  ASSERT_TRUE(result.fatal.has_value());
  EXPECT_EQ(result.fatal->code, FatalCode::kFileNotFound);
  EXPECT_EQ(result.fatal->file, "absent.dvl");
  EXPECT_EQ(result.fatal->stage, FileStage::kSource);
  EXPECT_FALSE(result.succeeded);

  // A source of nothing but blank lines is fatal too, but is found out at the clean-up stage, not
  // when the source is opened.
  std::string empty = "\r\n\n";
  AssemblyRequest blank;
  blank.source_path = "blank.dvl";
  blank.source_text = &empty;
  result = assemble_source(blank);
  ASSERT_TRUE(result.fatal.has_value());
  EXPECT_EQ(result.fatal->code, FatalCode::kInputPastEndOfFile);
  EXPECT_EQ(result.fatal->stage, FileStage::kCleanup);
}

TEST_F(SourceAssemblyFiles, ATemplateFaultNamesItsTemplateAndLine) {
  write("ROM_form.vhd", "-- {name}\n{begin template}\nx\n  {zz}\n");
  std::string text = "RETURN\n";
  AssemblyRequest request;
  request.source_path = "p.dvl";
  request.source_text = &text;
  // Naming this output makes the run fill in ROM_form.vhd. The source itself is good, so the fault
  // can only come from the template.
  request.outputs.vhd_name = "p.vhd";
  AssemblyResult result = assemble_source(request);
  ASSERT_TRUE(result.fatal.has_value());
  EXPECT_EQ(result.fatal->code, FatalCode::kIndexOutOfRange);
  EXPECT_EQ(result.fatal->stage, FileStage::kVhdlTemplate);
  ASSERT_TRUE(result.fatal->template_fault.has_value());
  EXPECT_EQ(result.fatal->template_fault->template_name, "ROM_form.vhd");
  EXPECT_EQ(result.fatal->template_fault->line, 4);
  EXPECT_EQ(result.fatal->template_fault->what, "Invalid tag '{zz}'");
  // Only the first 44 characters are compared, which ends just after ROM in the template's name.
  EXPECT_EQ(result.fatal->report.substr(0, 44), "ERROR - Invalid tag '{zz}' in line 4 of 'ROM");
}

}  // namespace
}  // namespace vorel2
