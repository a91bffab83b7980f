#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "asm/asm_run.h"
#include "driver/platform.h"

namespace {

std::string executable_path(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
  return error ? std::string(argv0) : self.string();
}

}  // namespace

int main(int argc, char** argv) {
  vorel2::prepare_process();
  std::vector<std::string> args(argv + 1, argv + argc);
  vorel2::AsmEnvironment environment;
  environment.executable_path = executable_path(argv[0]);
  if (const char* folder = std::getenv("VOREL2_TEMPLATES")) environment.templates_variable = folder;
  const char* github = std::getenv("GITHUB_ACTIONS");
  environment.github_actions = github != nullptr && std::string(github) == "true";

  vorel2::TextWriter out = vorel2::TextWriter::console();
  std::string errors;
  vorel2::TextWriter err = vorel2::TextWriter::capture(&errors);
  int status = vorel2::run_vorel2_asm(args, environment, out, err);
  out.flush();
  err.flush();
  std::fputs(errors.c_str(), stderr);
  return status;
}
