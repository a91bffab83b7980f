// image_writer: writes every memory form of a given program memory image,
// the way passes 7 to 11 of a run do, for images that no program can give
// (3FFFF, for one, is no instruction's code).
//
//   image_writer <image.hex> <output_base>
//
// <image.hex> holds 1024 lines of five hex digits (LF or CR LF). The working
// directory must hold the templates ROM_form.coe, ROM_form.vhd and
// ROM_form.v; the outputs <output_base>.coe, .vhd, .v, .m, .hex and .dec are
// written there. The console text of the passes goes to standard output.
#include <cctype>
#include <fstream>
#include <iostream>
#include <string>

#include "assembler/fatal_error_report.h"
#include "assembler/pass_sequence.h"
#include "assembler/run_assembler.h"
#include "base/text.h"
#include "base/text_file.h"
#include "model/run_state.h"

namespace {

constexpr int kWords = 1024;

// Reads the image into memory; false (with a message) for a malformed file.
bool read_image(const std::string& file_name, vorel2::ProgramMemory& memory) {
  std::ifstream in(file_name, std::ios::binary);
  if (!in) {
    std::cerr << "image_writer: cannot read " << file_name << "\n";
    return false;
  }
  std::string line;
  int address = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string word = vorel2::upper_case(line);
    bool well_formed = word.size() == 5 && vorel2::all_hex_digits(word) && word[0] <= '3';
    if (!well_formed || address >= kWords) {
      std::cerr << "image_writer: " << file_name << " line " << address + 1
                << ": expected one 18-bit word of five hex digits per line, 1024 lines\n";
      return false;
    }
    memory.store_text(address++, word);
  }
  if (address != kWords) {
    std::cerr << "image_writer: " << file_name << " holds " << address << " words, not 1024\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: image_writer <image.hex> <output_base>\n";
    return 2;
  }
  std::string console_text;
  vorel2::TextWriter console = vorel2::TextWriter::capture(&console_text);
  vorel2::RunState run(console);
  if (!read_image(argv[1], run.memory)) return 1;

  // The names as the driver forms them from the source name.
  run.output_base = argv[2];
  run.source_name = run.output_base + ".dvl";
  const std::string& base = run.output_base;
  run.names = vorel2::OutputNames{base + ".log", base + ".coe", base + ".vhd", base + ".v",
                                  base + ".m",   base + ".fmt", base + ".hex", base + ".dec"};

  int status = 0;
  try {
    vorel2::write_memory_definitions(run, vorel2::RunPlan{});
  } catch (const vorel2::FatalError& error) {
    status = vorel2::on_fatal_error(run, error);
    if (status == 0) status = 1;
  }
  console.flush();
  std::cout << console_text;
  return status;
}
