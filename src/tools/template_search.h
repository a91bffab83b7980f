// Where vorel2-asm and vorel2-image find the templates of the outputs it is asked for. A
// folder counts only when it holds every template the run needs, so that one
// run never mixes templates of two folders.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vorel2 {

struct TemplateQuery {
  /// File names of the templates the run needs; empty when it needs none.
  std::vector<std::string> needed;
  /// The folder given with -T: then the only place looked at.
  std::optional<std::string> given;
  std::string source_path;
  /// $VOREL2_TEMPLATES, when set and not empty.
  std::optional<std::string> variable;
  /// The running program's own path, from which the installed templates are
  /// found as <prefix>/share/vorel2/templates beside <prefix>/bin.
  std::string executable_path;
};

struct TemplatePlace {
  std::string folder;
  /// Why the folder was looked at: "given with -T", "the source's folder",
  /// "$VOREL2_TEMPLATES", "the installation".
  std::string reason;
  /// The needed templates it lacks.
  std::vector<std::string> missing;
};

struct TemplateSearch {
  /// The folder to read the templates from; empty text when none is needed.
  /// Unset when no place holds them all.
  std::optional<std::string> folder;
  /// Every place looked at, in order, with what it lacks.
  std::vector<TemplatePlace> searched;
};

/// `is_file` tells whether a path names an existing regular file.
TemplateSearch find_templates(const TemplateQuery& query,
                              const std::function<bool(const std::string&)>& is_file);

}  // namespace vorel2
