/*
 * Checks the order and the reporting of find_templates without touching the disk. Each test puts
 * path strings into a set, adjusts a ready-made query and runs the search with a callback that
 * answers from that set. The assertions then read the chosen folder and the list of places
 * searched, with the templates each one lacked.
 */
#include "tools/template_search.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vorel2 {
namespace {

const std::vector<std::string> kAll = {"ROM_form.coe", "ROM_form.vhd", "ROM_form.v"};

class TemplateSearchTest : public ::testing::Test {
 protected:
  TemplateQuery query(std::vector<std::string> needed = kAll) {
    TemplateQuery q;
    q.needed = std::move(needed);
    q.source_path = "src/pwm.dvl";
    q.variable = "/opt/tpl";
    q.executable_path = "/usr/local/bin/vorel2-asm";
    return q;
  }
  void put(const std::string& folder, const std::vector<std::string>& names = kAll) {
    for (const std::string& name : names) files_.insert(folder + "/" + name);
  }
  TemplateSearch search(const TemplateQuery& q) {
    // Paths match as exact strings, so a probe must be spelled folder, one slash, name, as put()
    // builds it.
    return find_templates(q, [this](const std::string& path) { return files_.count(path) > 0; });
  }

  std::set<std::string> files_;
};

TEST_F(TemplateSearchTest, NoTemplateNeededSearchesNothing) {
  TemplateSearch result = search(query({}));
  // An empty string is still a value here: the search succeeded with no folder, unlike the
  // EXPECT_FALSE cases, where nothing was found.
  EXPECT_EQ(result.folder, "");
  EXPECT_TRUE(result.searched.empty());
}

TEST_F(TemplateSearchTest, OrderIsSourceFolderVariableInstallation) {
  put("src");
  put("/opt/tpl");
  put("/usr/local/share/vorel2/templates");
  EXPECT_EQ(search(query()).folder, "src");
  // put() only adds, so without this the src entries would win again.
  files_.clear();
  put("/opt/tpl");
  put("/usr/local/share/vorel2/templates");
  EXPECT_EQ(search(query()).folder, "/opt/tpl");
  files_.clear();
  put("/usr/local/share/vorel2/templates");
  EXPECT_EQ(search(query()).folder, "/usr/local/share/vorel2/templates");
}

TEST_F(TemplateSearchTest, AFolderCountsOnlyWithEveryNeededTemplate) {
  put("src", {"ROM_form.coe", "ROM_form.vhd"});  // ROM_form.v missing
  put("/opt/tpl");
  TemplateSearch result = search(query());
  EXPECT_EQ(result.folder, "/opt/tpl");
  // Two entries, not three: the search ends at /opt/tpl and never reaches the installation.
  ASSERT_EQ(result.searched.size(), 2u);
  EXPECT_EQ(result.searched[0].missing, std::vector<std::string>{"ROM_form.v"});
  // The same folder serves a run that needs only what it has.
  EXPECT_EQ(search(query({"ROM_form.vhd"})).folder, "src");
}

TEST_F(TemplateSearchTest, SourceWithoutFolderIsLookedForInTheCurrentOne) {
  put(".");
  TemplateQuery q = query();
  q.source_path = "pwm.dvl";
  EXPECT_EQ(search(q).folder, ".");
}

TEST_F(TemplateSearchTest, GivenFolderIsTheOnlyPlace) {
  put("src");
  TemplateQuery q = query();
  q.given = "mine";
  TemplateSearch result = search(q);
  // src holds every template, yet a given folder leaves no fallback.
  EXPECT_FALSE(result.folder);
  ASSERT_EQ(result.searched.size(), 1u);
  EXPECT_EQ(result.searched[0].folder, "mine");
  EXPECT_EQ(result.searched[0].reason, "given with -T");
  EXPECT_EQ(result.searched[0].missing, kAll);
  put("mine");
  EXPECT_EQ(search(q).folder, "mine");
}

TEST_F(TemplateSearchTest, NothingFoundListsEveryPlaceSearched) {
  TemplateQuery q = query();
  q.variable = "";  // set but empty: not a place
  TemplateSearch result = search(q);
  EXPECT_FALSE(result.folder);
  // With nothing put in the set each place fails, so both remaining ones are listed in search
  // order.
  ASSERT_EQ(result.searched.size(), 2u);
  EXPECT_EQ(result.searched[0].folder, "src");
  EXPECT_EQ(result.searched[0].reason, "the source's folder");
  EXPECT_EQ(result.searched[1].folder, "/usr/local/share/vorel2/templates");
  EXPECT_EQ(result.searched[1].reason, "the installation");
}

TEST_F(TemplateSearchTest, InstalledFolderFollowsAMovedInstallation) {
  put("/home/me/tools/share/vorel2/templates");
  TemplateQuery q = query();
  q.variable.reset();
  // The folder derives from the program's path: dropping bin/vorel2-asm leaves /home/me/tools, and
  // share/vorel2/templates is added to that.
  q.executable_path = "/home/me/tools/bin/vorel2-asm";
  EXPECT_EQ(search(q).folder, "/home/me/tools/share/vorel2/templates");
}

}  // namespace
}  // namespace vorel2
