/*
 * Checks the os path helpers, first on plain strings and then in a real temporary folder. Names
 * outside ASCII are spelt as UTF-8 byte escapes, so the expected values don't depend on how the
 * compiler reads this source.
 */
#include "os/paths.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_dir.h"

namespace vorel2 {
namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

// Paths stay in UTF-8 on every system: a name with ö and € comes back whole.
TEST(Paths, PartsAndJoinsKeepUtf8) {
  const std::string name = "pr\xC3\xB6g\xE2\x82\xAC";
  EXPECT_EQ(os::file_stem("src/" + name + ".dvl"), name);
  EXPECT_EQ(os::file_name("src/" + name + ".dvl"), name + ".dvl");
  EXPECT_EQ(os::parent_folder("d\xE2\x82\xAC/" + name + ".dvl"), "d\xE2\x82\xAC");
  EXPECT_EQ(os::parent_folder(name + ".dvl"), "");
  EXPECT_EQ(os::path_join("d\xE2\x82\xAC", name),
            "d\xE2\x82\xAC" + std::string(1, kSeparator) + name);
  EXPECT_EQ(os::file_stem("a.b.c"), "a.b");
  // A leading dot starts no extension, so the whole name is the stem.
  EXPECT_EQ(os::file_stem(".hidden"), ".hidden");
  EXPECT_EQ(os::normal_path("bin/../share/./vorel2"), "share/vorel2");
}

TEST(Paths, RegularFilesAndFoldersMadeUnderUtf8Names) {
  TempDir dir("paths");
  const std::string base = dir.path().string();
  const std::string folder = os::path_join(base, "\xC3\xB6/\xE2\x82\xAC");
  EXPECT_EQ(os::create_folders(folder), "");
  const std::string file = os::path_join(folder, "f\xC3\xB6.txt");
  EXPECT_FALSE(os::is_regular_file(file));
  // On Windows a path made from a plain std::string is read in the system's code page; going
  // through std::u8string keeps the bytes UTF-8.
  std::ofstream(std::filesystem::path(std::u8string(file.begin(), file.end()))) << "x";
  EXPECT_TRUE(os::is_regular_file(file));
  EXPECT_FALSE(os::is_regular_file(folder));
  // An empty string means success; here a regular file stands where a folder would be needed.
  EXPECT_NE(os::create_folders(file + "/below"), "");
}

}  // namespace
}  // namespace vorel2
