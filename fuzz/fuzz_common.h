// Shared set-up of the fuzz targets: a private working directory holding the
// shipped templates, and whole-file reads and writes in it.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "assembler/run_assembler.h"
#include "base/text_file.h"

#ifndef VOREL2_TEMPLATE_DIR
#error "VOREL2_TEMPLATE_DIR must name the folder of the shipped templates"
#endif

namespace vorel2_fuzz {

inline std::string read_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file(const std::string& name, std::string_view bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "fuzz: cannot write %s\n", name.c_str());
    std::abort();
  }
}

/// Reports a broken property of a run and stops the fuzzer with a crash, so
/// that the input is saved as an artifact.
[[noreturn]] inline void fail(const char* what, const std::string& console) {
  std::fprintf(stderr, "fuzz: %s\n--- console (last 2000 bytes) ---\n", what);
  std::size_t from = console.size() > 2000 ? console.size() - 2000 : 0;
  std::fwrite(console.data() + from, 1, console.size() - from, stderr);
  std::fprintf(stderr, "--- end ---\n");
  std::abort();
}

inline std::filesystem::path& work_dir() {
  static std::filesystem::path dir;
  return dir;
}

/// Makes the private working directory once, copies the shipped templates
/// into it and makes it the process's working directory. It is made at the
/// first input rather than in LLVMFuzzerInitialize, so that the parent of a
/// -jobs run (which executes no input) keeps its own directory for its logs.
/// Paths given to libFuzzer (corpus, artifacts) must therefore be absolute.
inline void enter_work_dir() {
  if (!work_dir().empty()) return;
  char pattern[] = "/tmp/vorel2-fuzz-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    std::perror("fuzz: mkdtemp");
    std::abort();
  }
  work_dir() = pattern;
  for (const char* name : {"ROM_form.vhd", "ROM_form.v", "ROM_form.coe"}) {
    std::filesystem::path from = std::filesystem::path(VOREL2_TEMPLATE_DIR) / name;
    std::error_code ec;
    std::filesystem::copy_file(from, work_dir() / name, ec);
    if (ec) {
      std::fprintf(stderr, "fuzz: cannot copy template %s: %s\n", from.c_str(),
                   ec.message().c_str());
      std::abort();
    }
  }
  if (chdir(pattern) != 0) {
    std::perror("fuzz: chdir");
    std::abort();
  }
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(work_dir(), ec);
  });
}

/// A whole in-process run of vorel2 on the prog.dvl of the working
/// directory: its exit status, its console in `console`.
inline int run_vorel2(std::string& console) {
  vorel2::TextWriter writer = vorel2::TextWriter::capture(&console);
  return vorel2::run_assembler("prog", writer);
}

inline bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

inline bool ends_with(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

/// Properties every run must have, whatever its input: it ends by itself with
/// status 0 or 1, status 0 exactly when it ends with the success lines, and
/// its console ends either with the closing lines or with a report that ends
/// the run directly. Only the end of the console is looked at, since the
/// echoed statements can hold any text.
inline void check_run(int status, const std::string& console) {
  if (status != 0 && status != 1) fail("exit status is neither 0 nor 1", console);
  const bool success = ends_with(console, "\nVOREL2 successful.\n\nVOREL2 complete.\n\n");
  if ((status == 0) != success) fail("exit status 0 does not go with the success lines", console);
  if (ends_with(console, "\nVOREL2 complete.\n\n")) return;
  // A direct end: the report of an unexpected condition (its contact block is
  // a few short lines) or of exhausted storage is the last thing written.
  const std::size_t unexpected =
      console.rfind("Unexpected Error!\n\n    Your DVL file would be a useful test case,\n");
  const std::size_t storage = console.rfind("\nEXECUTE FAILURE - VOREL2 ");
  const std::size_t last = unexpected == std::string::npos ? storage
                           : storage == std::string::npos  ? unexpected
                                                           : std::max(unexpected, storage);
  if (last == std::string::npos || console.size() - last > 600 || !ends_with(console, "\n")) {
    fail("console ends neither with the closing lines nor with a direct end", console);
  }
}

/// A successful run leaves every memory form complete: 1024 hexadecimal lines
/// of five digits, 1024 decimal lines and a 69-line function file.
inline void check_outputs(const std::string& console) {
  const std::string hex = read_file("prog.hex");
  if (hex.size() != 1024 * 7) fail("prog.hex is not 1024 lines of five digits", console);
  for (std::size_t at = 0; at < hex.size(); at += 7) {
    for (std::size_t i = 0; i < 5; ++i) {
      char c = hex[at + i];
      if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
        fail("prog.hex holds a non-digit", console);
    }
    if (hex[at] > '3') fail("prog.hex holds a code above 3FFFF", console);
    if (hex[at + 5] != '\r' || hex[at + 6] != '\n')
      fail("prog.hex line does not end in CR LF", console);
  }
  std::string dec = read_file("prog.dec");
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = dec.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  if (lines != 1024 || !ends_with(dec, " \r\n")) fail("prog.dec is not 1024 number lines", console);
  std::string m = read_file("prog.m");
  lines = 0;
  for (std::size_t at = 0; (at = m.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  if (lines != 69 || !ends_with(m, "  return;\r\n")) fail("prog.m is not 69 lines", console);
  std::string coe = read_file("prog.coe");
  if (!ends_with(coe, ";\r\n")) fail("prog.coe does not end with its last row", console);
}

}  // namespace vorel2_fuzz
