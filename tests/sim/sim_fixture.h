// What the simulator's tests share: a program built from words, a folder of
// its own for the files of one test, and a whole run in-process with its
// stdout, stderr and status.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/text_file.h"
#include "isa/program_memory.h"
#include "sim/run_simulator.h"

namespace vorel2::sim::testing {

/// Words at addresses; every other word is 00000 (LOAD s00, 00).
using Words = std::vector<std::pair<std::uint16_t, std::uint32_t>>;

inline ProgramMemory memory_of(const Words& words) {
  ProgramMemory memory;
  for (auto [address, word] : words) memory.store_word(address, word);
  return memory;
}

/// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("vorel2-sim-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string file(const std::string& name) const { return (path_ / name).string(); }
  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream(file(name), std::ios::binary) << text;
    return file(name);
  }
  std::string read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  /// An image of 1024 lines as vorel2 writes it.
  std::string write_image(const std::string& name, const Words& words) const {
    ProgramMemory memory = memory_of(words);
    std::string text;
    for (std::size_t a = 0; a < ProgramMemory::kWords; ++a) {
      text += memory.text(a);
      text += "\r\n";
    }
    return write(name, text);
  }

 private:
  std::filesystem::path path_;
};

struct RunResult {
  int status;
  std::string out;
  std::string err;
};

inline RunResult run_sim(std::vector<std::string> args) {
  RunResult result{0, {}, {}};
  TextWriter out = TextWriter::capture(&result.out);
  TextWriter err = TextWriter::capture(&result.err);
  result.status = run_simulator(args, out, err);
  return result;
}

}  // namespace vorel2::sim::testing
