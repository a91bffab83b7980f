/*
 * Creates a folder with its parents, then checks that the path really is a folder, and words
 * either failure.
 */
#include "asm/output_folder.h"

#include "os/os.h"
#include "os/paths.h"

namespace vorel2 {

std::string ensure_folder(const std::string& folder) {
  std::string refusal = os::create_folders(folder);
  if (!refusal.empty()) return "cannot create the folder '" + folder + "': " + refusal;
  if (!os::is_directory(folder)) return "'" + folder + "' is not a folder";
  return "";
}

}  // namespace vorel2
