/*
 * Picks the folder a run takes its templates from by building a list of candidates and returning
 * the first that holds every wanted file. A given folder is the sole candidate; otherwise the
 * source folder, the environment's folder and the installed one are tried in that order. The
 * installed folder is derived from the program's own path, searched on the PATH if need be.
 * Failing to derive it only shortens the list, while finding no match at all throws an error that
 * names the files and the folders tried.
 */
#include "image/template_search.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "image/image_error.h"

namespace vorel2 {
namespace fs = std::filesystem;
namespace {

bool holds_all(const std::string& folder, const std::vector<std::string>& names) {
  std::error_code error;
  for (const std::string& name : names) {
    // With the error_code overload a missing or unreadable folder counts as not holding the file
    // instead of throwing.
    if (!fs::is_regular_file(fs::path(folder) / name, error)) return false;
  }
  return true;
}

// argv[0] without a folder is found the way the shell found it.
fs::path on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    std::size_t colon = rest.find(':');
    // An empty entry before a colon yields the bare program name, which is looked up in the
    // current folder.
    fs::path candidate = fs::path(std::string(rest.substr(0, colon))) / program;
    std::error_code error;
    if (fs::is_regular_file(candidate, error)) return candidate;
    rest = colon == std::string_view::npos ? "" : rest.substr(colon + 1);
  }
  return {};
}

}  // namespace

std::string installed_template_folder(const std::string& executable) {
  if (executable.empty()) return "";
  fs::path program =
      executable.find('/') == std::string::npos ? on_path(executable) : fs::path(executable);
  if (program.empty()) return "";
  std::error_code error;
  // Resolves symbolic links, so a link to the program elsewhere still leads to the templates
  // beside the real file.
  fs::path real = fs::canonical(program, error);
  if (error) return "";
  // /usr/local/bin/x gives /usr/local/share/vorel2/templates. Whether that folder exists is left
  // to the caller to test.
  return (real.parent_path().parent_path() / "share" / "vorel2" / "templates").string();
}

std::string find_template_folder(const TemplatePlaces& places,
                                 const std::vector<std::string>& names) {
  std::vector<std::string> folders;
  if (places.given) {
    folders.push_back(*places.given);
  } else {
    // An empty source folder stands for the current one.
    folders.push_back(places.source_folder.empty() ? "." : places.source_folder);
    if (places.environment && !places.environment->empty()) folders.push_back(*places.environment);
    std::string installed = installed_template_folder(places.executable);
    if (!installed.empty()) folders.push_back(installed);
  }
  for (const std::string& folder : folders) {
    if (holds_all(folder, names)) return folder;
  }
  std::string wanted, searched;
  for (const std::string& name : names) wanted += (wanted.empty() ? "" : ", ") + name;
  for (const std::string& folder : folders) searched += (searched.empty() ? "" : ", ") + folder;
  throw FatalError{kBadInputCode,
                   "no folder holds the templates " + wanted + " (searched: " + searched + ")"};
}

}  // namespace vorel2
