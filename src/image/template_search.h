// Where the templates of a run are found, in the order vorel2-asm looks:
// the folder given with -T, the folder of the source, $VOREL2_TEMPLATES,
// and share/vorel2/templates beside the installed executable. A folder
// counts only when it holds every template the run needs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorel2 {

struct TemplatePlaces {
  std::optional<std::string> given;        ///< -T DIR: then only that folder
  std::string source_folder;               ///< the folder of the input
  std::optional<std::string> environment;  ///< $VOREL2_TEMPLATES
  std::string executable;                  ///< the program's path, argv[0]
};

/// The first folder that holds every one of `names`. Throws the FatalError
/// of image_error.h naming the places searched when none does.
std::string find_template_folder(const TemplatePlaces& places,
                                 const std::vector<std::string>& names);

/// The folder of share/vorel2/templates beside `executable` (found on the
/// PATH when it names no folder), or empty.
std::string installed_template_folder(const std::string& executable);

}  // namespace vorel2
