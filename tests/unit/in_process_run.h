// Whole runs of the assembler in a fresh working directory that holds the
// three templates, with the console captured.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "assembler/run_assembler.h"
#include "temp_dir.h"

namespace vorel2 {

class InProcessRun : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    write("ROM_form.coe", "memory_initialization_radix=16;\n");
    write("ROM_form.vhd", "{begin template}\n-- {name} {00}\n");
    write("ROM_form.v", "{begin template}\n// {name} {00}\n");
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  static void write(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }
  static std::string read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  /// The exit status of a run on `tail`; the console text goes to *console_text.
  static int run(const std::string& tail, std::string* console_text) {
    TextWriter console = TextWriter::capture(console_text);
    return run_assembler(tail, console);
  }

 private:
  TempDir dir_{"vorel2-run"};
  std::filesystem::path previous_;
};

}  // namespace vorel2
