/*
 * Makes the folders a run writes to and reports failures as text; a PrivateFolder owns its folder
 * and deletes it with all its contents on destruction.
 */
#include "asm/work_folders.h"

#include <filesystem>
#include <random>
#include <system_error>

#include "os/os.h"
#include "os/paths.h"

namespace vorel2 {

namespace fs = std::filesystem;

std::string ensure_folder(const std::string& folder) {
  std::string refusal = os::create_folders(folder);
  if (!refusal.empty()) return "cannot create the folder '" + folder + "': " + refusal;
  if (!os::is_directory(folder)) return "'" + folder + "' is not a folder";
  return "";
}

std::optional<PrivateFolder> PrivateFolder::create(std::string& fault) {
  std::error_code error;
  fs::path base = fs::temp_directory_path(error);
  if (error) base = "/tmp";
  // create_directory fails on an existing name, so a folder it makes is
  // this run's alone, whatever else runs at the same time.
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = base / ("vorel2-asm-" + std::to_string(random() % 1000000000000ULL));
    if (fs::create_directory(candidate, error)) return PrivateFolder(candidate.string());
    // An existing folder gives false without an error, and the next number is tried; a real error
    // ends the loop. After 100 taken names the message therefore carries no system reason.
    if (error) break;
  }
  fault = "cannot create a temporary folder in '" + base.string() + "'" +
          (error ? ": " + error.message() : "");
  return std::nullopt;
}

PrivateFolder::~PrivateFolder() {
  // A moved-from object has an empty path, so the folder is removed once, by its last owner.
  if (path_.empty()) return;
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace vorel2
