/*
 * Lists the folders that may hold the templates, then takes the first that holds all the needed
 * ones. The caller's is_file does the looking, and what each folder lacks is recorded on the way,
 * so a failed search can be explained.
 */
#include "tools/template_search.h"

#include "os/paths.h"

namespace vorel2 {
namespace {

std::vector<TemplatePlace> candidates(const TemplateQuery& query) {
  if (query.given) return {{*query.given, "given with -T", {}}};
  std::vector<TemplatePlace> places;
  std::string source_folder = os::parent_folder(query.source_path);
  // An empty parent becomes ".", since joining "" with "/" and a name would look in the root
  // folder.
  places.push_back({source_folder.empty() ? "." : source_folder, "the source's folder", {}});
  if (query.variable && !query.variable->empty()) {
    places.push_back({*query.variable, "$VOREL2_TEMPLATES", {}});
  }
  if (!query.executable_path.empty()) {
    const std::string bin = os::parent_folder(query.executable_path);
    // With "/" on every system, as the other places are given.
    places.push_back({os::normal_path(os::path_join(bin, "../share/vorel2/templates")),
                      "the installation",
                      {}});
  }
  return places;
}

}  // namespace

TemplateSearch find_templates(const TemplateQuery& query,
                              const std::function<bool(const std::string&)>& is_file) {
  TemplateSearch search;
  if (query.needed.empty()) {
    search.folder = "";
    return search;
  }
  for (TemplatePlace& place : candidates(query)) {
    for (const std::string& name : query.needed) {
      // No early exit at the first gap: the list of missing names has to be complete.
      if (!is_file(place.folder + "/" + name)) place.missing.push_back(name);
    }
    search.searched.push_back(place);
    if (place.missing.empty()) {
      search.folder = place.folder;
      return search;
    }
  }
  return search;
}

}  // namespace vorel2
