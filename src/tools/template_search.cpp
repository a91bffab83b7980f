#include "tools/template_search.h"

#include <filesystem>

namespace vorel2 {
namespace {

namespace fs = std::filesystem;

std::vector<TemplatePlace> candidates(const TemplateQuery& query) {
  if (query.given) return {{*query.given, "given with -T", {}}};
  std::vector<TemplatePlace> places;
  std::string source_folder = fs::path(query.source_path).parent_path().string();
  places.push_back({source_folder.empty() ? "." : source_folder, "the source's folder", {}});
  if (query.variable && !query.variable->empty()) {
    places.push_back({*query.variable, "$VOREL2_TEMPLATES", {}});
  }
  if (!query.executable_path.empty()) {
    fs::path bin = fs::path(query.executable_path).parent_path();
    // With "/" on every system, as the other places are given.
    places.push_back(
        {(bin / ".." / "share" / "vorel2" / "templates").lexically_normal().generic_string(),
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
