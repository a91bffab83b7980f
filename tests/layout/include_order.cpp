// Checks that the folders of src/ point one way. The README's Development
// section lists them bottom to top, one line a folder, after the line that
// begins "The floors of `src/`"; a file may include files of its own folder
// and of folders listed before it, and nothing else. Files including each
// other in a circle fail too, as does a folder missing from the list or a
// listed folder that does not exist.
//
//   include_order <root>     root holds README.md and src/
//
// Prints one line per fault and exits with 1 when there is any.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> faults;

void fault(const std::string& text) { faults.push_back(text); }

// The folders in the README's order, bottom first.
std::vector<std::string> read_floors(const fs::path& readme) {
  std::ifstream in(readme);
  std::string line;
  bool in_development = false, in_list = false;
  std::vector<std::string> floors;
  const std::regex item(R"(^- `src/([a-z0-9_/]+)/`.*)");
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) in_development = line == "## Development";
    if (!in_development) continue;
    if (line.rfind("The floors of `src/`", 0) == 0) {
      in_list = true;
      continue;
    }
    if (!in_list) continue;
    std::smatch m;
    if (std::regex_match(line, m, item)) {
      floors.push_back(m[1]);
    } else if (!floors.empty() && line.rfind("  ", 0) != 0) {
      break;  // the first line that neither is an item nor continues one
    }
  }
  if (floors.empty()) fault(readme.string() + ": no list after \"The floors of `src/`\"");
  return floors;
}

std::string folder_of(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: include_order ROOT\n";
    return 2;
  }
  const fs::path root = argv[1];
  const fs::path src = root / "src";
  std::vector<std::string> floors = read_floors(root / "README.md");
  std::map<std::string, std::size_t> level;
  for (std::size_t i = 0; i < floors.size(); ++i) {
    if (!level.emplace(floors[i], i).second) fault("README: " + floors[i] + "/ listed twice");
    if (!fs::is_directory(src / floors[i])) fault("README: src/" + floors[i] + "/ does not exist");
  }

  // Every source file's includes, by path below src/.
  std::map<std::string, std::vector<std::string>> includes;
  const std::regex include_line(R"(^\s*#\s*include\s*"([^"]+)\")");
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp" && ext != ".in") continue;
    const std::string file = fs::relative(entry.path(), src).generic_string();
    std::ifstream in(entry.path());
    std::string line;
    auto& list = includes[file];
    while (std::getline(in, line)) {
      std::smatch m;
      if (std::regex_search(line, m, include_line)) list.push_back(m[1]);
    }
  }

  for (const auto& [file, list] : includes) {
    const std::string folder = folder_of(file);
    auto own = level.find(folder);
    if (own == level.end()) {
      fault("src/" + file + ": its folder " + (folder.empty() ? "src" : folder) +
            "/ is not in the README's floors");
      continue;
    }
    for (const std::string& included : list) {
      const std::string target = folder_of(included);
      auto other = level.find(target);
      if (other == level.end())
        fault("src/" + file + ": includes \"" + included + "\", which is in no floor");
      else if (other->second > own->second)
        fault("src/" + file + ": includes \"" + included + "\", from " + target +
              "/, which is above " + folder + "/");
    }
  }

  // Circles of files: a depth-first walk that meets a file still on its path.
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::set<std::string> reported;
  auto walk = [&](auto&& self, const std::string& file) -> void {
    state[file] = 1;
    path.push_back(file);
    for (const std::string& included : includes[file]) {
      if (!includes.count(included)) continue;  // generated or outside src/
      if (state[included] == 1) {
        auto start = std::find(path.begin(), path.end(), included);
        std::ostringstream circle;
        for (auto it = start; it != path.end(); ++it) circle << *it << " -> ";
        circle << included;
        if (reported.insert(included).second) fault("circle: " + circle.str());
      } else if (state[included] == 0) {
        self(self, included);
      }
    }
    path.pop_back();
    state[file] = 2;
  };
  std::vector<std::string> files;
  for (const auto& [file, list] : includes) files.push_back(file);
  for (const std::string& file : files)
    if (state[file] == 0) walk(walk, file);

  for (const std::string& text : faults) std::cout << text << '\n';
  return faults.empty() ? 0 : 1;
}
