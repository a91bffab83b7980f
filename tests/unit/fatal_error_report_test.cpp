// The fatal error handler's reports, by code, and whether the completion
// lines follow them.
#include "assembler/fatal_error_report.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tail shared by the reports for lack of memory and of string space, which differ in their
// first line.
const char kStorage[] =
    "                  This is unlikely to reflect the memory capacity\n"
    "                  of your machine, but more likely the limits of\n"
    "                  this simple program.\n"
    "                  Please try to reduce the size of your DVL file\n"
    "                  by using shorter comments and labels.\n";
// In the table below these lines end the reports of a missing template and of a bad file name. The
// other reports there must stop without them, since the whole text is compared.
const char kCompletion[] = "\nVOREL2 complete.\n\n";

using vorel2::FatalCode;
using vorel2::FileStage;

// One report: the code and the file stage that go in, and the entire console text that must come
// out.
struct Case {
  FatalCode code;
  FileStage stage;
  std::string expected;
};

// Gives the handler a new run with a captured console, so no state passes from one call to the
// next. It also checks for each call that the handler returns 1, the failure status. The flush has
// to come before the text is returned, or output still held by the writer could be absent from it.
std::string handle(FatalCode code, FileStage stage, bool error_found = false) {
  std::string text;
  vorel2::TextWriter console = vorel2::TextWriter::capture(&text);
  vorel2::RunState run(console);
  run.source_name = "prog.dvl";
  run.file_stage = stage;
  run.error_found = error_found;
  EXPECT_EQ(vorel2::on_fatal_error(run, vorel2::FatalError{code}), 1);
  console.flush();
  return text;
}

// The stage matters as well as the code: kFileNotFound names ROM_form.coe in the coefficient stage
// and ROM_form.v in the Verilog stage. The bad name report quotes the source name that handle()
// sets, prog.dvl.
TEST(OnFatalError, WritesTheReportOfEachCode) {
  const Case cases[] = {
      {FatalCode::kOutOfMemory, FileStage::kCleanup,
       std::string("\nEXECUTE FAILURE - VOREL2 Out of memory.\n") + kStorage},
      {FatalCode::kOutOfStringSpace, FileStage::kCleanup,
       std::string("\nEXECUTE FAILURE - VOREL2 Out of string space.\n") + kStorage},
      {FatalCode::kIndexOutOfRange, FileStage::kVerilogTemplate,
       "\nEXECUTE FAILURE - VOREL2 Operation out of limits.\n"
       "                  You have encountered an unexpected problem.\n"},
      {FatalCode::kDiskFull, FileStage::kCleanup,
       "err number =  61 \nUnexpected Error!\n\n"
       "    Your DVL file would be a useful test case,\n"
       "    so please consider sending it and VOREL2 version details to:- \n\n"
       "         The VOREL2 maintainers\n         VOREL2 assembler project\n\n"
       "         email: vorel2-maintainers@example.org\n\n"},
      {FatalCode::kFileNotFound, FileStage::kCoefficientTemplate,
       std::string("\nERROR - Could not locate file called 'ROM_form.coe'.\n"
                   "        Please make this file avaialble to VOREL2.\n"
                   "        ROM_form.coe is used to define the header\n"
                   "        information for a Brenmar coefficient file.\n\n") +
           kCompletion},
      {FatalCode::kFileNotFound, FileStage::kVerilogTemplate,
       std::string("\nERROR - Could not locate file called 'ROM_form.v'.\n"
                   "        Please make this file available to VOREL2.\n"
                   "        ROM_form.v is used to define the program\n"
                   "        memory in Verilog. It can be used for synthesis\n"
                   "        and simulation.\n\n") +
           kCompletion},
      {FatalCode::kBadFileName, FileStage::kVhdlTemplate,
       std::string("\nERROR - The input file specified was 'prog.dvl'.\n"
                   "        This name does not conform with the format supported.\n"
                   "        Please rename your file to have 8 characters only,\n"
                   "        followed by the '.dvl' extension.\n") +
           kCompletion},
  };
  // The cases have no names, so a failure is identified by its code number and stage.
  for (const Case& c : cases) {
    EXPECT_EQ(handle(c.code, c.stage), c.expected)
        << "code " << vorel2::code_number(c.code) << " in stage " << static_cast<int>(c.stage);
  }
}

// A search backwards from position 0 can match at the start alone, so the result 0 means that the
// text begins with these lines. What follows them is not compared here.
TEST(OnFatalError, MissingPassFileIsAnUnexpectedError) {
  // In the clean-up stage only the deletion may meet a missing file; a
  // PassFile that vanished under a later pass is reported, not passed over.
  EXPECT_EQ(handle(FatalCode::kFileNotFound, FileStage::kCleanup)
                .rfind("err number =  53 \nUnexpected Error!\n", 0),
            0u);
}

// Both calls use the same code and stage and differ in error_found alone, so the flag must account
// for the request to correct the source.
TEST(OnFatalError, AsksForCorrectionOnlyAfterStatementErrors) {
  std::string text = handle(FatalCode::kPathFileAccessError, FileStage::kCleanup, true);
  // The search text includes the end of the report itself, so the request must follow it directly
  // after one empty line.
  EXPECT_NE(text.find("        execute locally.\n\nPlease correct and try again.\n"),
            std::string::npos);
  EXPECT_EQ(handle(FatalCode::kPathFileAccessError, FileStage::kCleanup).find("Please correct"),
            std::string::npos);
}

}  // namespace
