// Outputs written whole, on the real OS layer: the target changes only when
// the writer closes, a writer that goes without closing leaves the target as
// it was, and no file of the writer's own stays behind either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "temp_dir.h"

namespace vorel2 {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
  // Binary mode keeps the carriage returns that the expectations spell out. A file that cannot be
  // opened reads as empty text.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void put(const fs::path& path, const std::string& text) {
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the next step of a test runs.
  std::ofstream(path, std::ios::binary) << text;
}

// Gives each test its own folder object, through which paths are built and leftovers are looked
// for.
class WholeFileTest : public ::testing::Test {
 protected:
  // The names in the folder, so that a temporary left behind shows.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_.path())) {
      found.push_back(entry.path().filename().string());
    }
    // Directory iteration has no set order; sorting lets tests compare with a fixed list.
    std::sort(found.begin(), found.end());
    return found;
  }
  std::string path(const char* name) const { return (dir_.path() / name).string(); }

  TempDir dir_{"whole"};
};

TEST_F(WholeFileTest, TargetChangesOnlyWhenTheWriterCloses) {
  put(path("out.hex"), "old\n");
  TextWriter out = TextWriter::open_whole(path("out.hex"));
  out.write_line("new");
  // Flushing must not reach the target: the old text is still expected after it, and the new text
  // only after close. The writer ends lines with CR LF, hence "new\r\n".
  out.flush();
  EXPECT_EQ("old\n", contents(path("out.hex")));
  out.close();
  EXPECT_EQ("new\r\n", contents(path("out.hex")));
  EXPECT_EQ(std::vector<std::string>{"out.hex"}, names());
}

TEST_F(WholeFileTest, AWriterThatGoesWithoutClosingLeavesTheTargetAsItWas) {
  put(path("out.hex"), "old\n");
  {
    TextWriter out = TextWriter::open_whole(path("out.hex"));
    out.write_line("half of it");
    out.flush();
    // Both the moved-from writer and the one that took over are destroyed at the end of this
    // block, and neither may replace the target.
    TextWriter moved = std::move(out);
    moved.write_line("and more");
  }
  EXPECT_EQ("old\n", contents(path("out.hex")));
  {
    // Here no target exists beforehand, so an abandoned writer must not create one: new.hex is
    // absent from the names below.
    TextWriter fresh = TextWriter::open_whole(path("new.hex"));
    fresh.write_line("never closed");
  }
  EXPECT_EQ(std::vector<std::string>{"out.hex"}, names());
}

TEST_F(WholeFileTest, ThroughALinkTheFileItPointsToIsReplacedAndTheLinkStays) {
  fs::create_directory(path("real"));
  put(path("real/out.mif"), "old\n");
  std::error_code error;
  // A relative link target is resolved from the folder of the link, so this leads to real/out.mif
  // beside it. The error_code form does not throw when links are refused, which lets the test be
  // skipped.
  fs::create_symlink("real/out.mif", path("out.mif"), error);
  if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
  TextWriter out = TextWriter::open_whole(path("out.mif"));
  out.write_line("DEPTH = 1024;");
  out.close();
  EXPECT_TRUE(fs::is_symlink(path("out.mif")));
  EXPECT_EQ("DEPTH = 1024;\r\n", contents(path("real/out.mif")));
  EXPECT_EQ(
      std::vector<std::string>{"out.mif"},
      std::vector<std::string>{fs::directory_iterator(path("real"))->path().filename().string()});
}

// A link to a file the process holds open (/proc/self/fd/N) names that
// open file: it is written through, not replaced by a new file.
TEST_F(WholeFileTest, ALinkToAnOpenFileOfTheProcessIsWrittenThrough) {
  if (!fs::exists("/proc/self/fd")) GTEST_SKIP() << "no /proc/self/fd here";
  put(path("real.txt"), "old\n");
  // "r+" opens the file without emptying it. The handle has to stay open until the writer has
  // closed, because /proc/self/fd/N exists only as long as descriptor N does.
  std::FILE* held = std::fopen(path("real.txt").c_str(), "r+");
  ASSERT_NE(held, nullptr);
  const std::string fd_path = "/proc/self/fd/" + std::to_string(fileno(held));
  std::error_code error;
  fs::create_symlink(fd_path, path("out.txt"), error);
  if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
  TextWriter out = TextWriter::open_whole(path("out.txt"));
  out.write_line("new");
  out.close();
  std::fclose(held);
  EXPECT_TRUE(fs::is_symlink(path("out.txt")));
  EXPECT_EQ("new\r\n", contents(path("real.txt")));
  EXPECT_EQ((std::vector<std::string>{"out.txt", "real.txt"}), names());
}

TEST_F(WholeFileTest, RefusalsKeepTheSystemsReasonAndLeaveNothing) {
  fs::create_directory(path("folder"));
  struct Case {
    std::string target;
    FatalCode code;
    std::string reason;
  };
  // Both targets must be refused on opening, before anything is written: one is a folder, the
  // other lies in a folder that does not exist. The reasons are the system's own error texts.
  for (const Case& c :
       {Case{path("folder"), FatalCode::kPathFileAccessError, "Is a directory"},
        Case{path("none/out.hex"), FatalCode::kPathNotFound, "No such file or directory"}}) {
    try {
      TextWriter::open_whole(c.target);
      ADD_FAILURE() << c.target << " was opened";
    } catch (const FatalError& error) {
      EXPECT_EQ(c.code, error.code) << c.target;
      EXPECT_EQ(c.reason, error.reason) << c.target;
      EXPECT_EQ(StopCause::kNone, error.cause) << c.target;
    }
  }
  EXPECT_EQ(std::vector<std::string>{"folder"}, names());
}

TEST_F(WholeFileTest, AFailedRenameReportsItsOwnReasonAndRemovesTheNewFile) {
  // The writer has to be opened while out.hex is still absent; a folder already there would be
  // refused at this point, as in the test above, and the rename would never be tried.
  TextWriter out = TextWriter::open_whole(path("out.hex"));
  out.write_line("new");
  // The target turns into a folder with a file in it before the writer is
  // done: the new file cannot take its place.
  fs::create_directory(path("out.hex"));
  put(path("out.hex/inside"), "x");
  try {
    out.close();
    ADD_FAILURE() << "the new file replaced a folder";
  } catch (const FatalError& error) {
    EXPECT_FALSE(error.reason.empty());
    // "Success" is the usual text for error number 0. It would show that the reason was read after
    // later cleanup had overwritten the rename's error. The exact text is left open, since systems
    // may differ in it.
    EXPECT_NE("Success", error.reason);
  }
  // The folder alone remains, so the failed close has also removed the writer's new file.
  EXPECT_EQ(std::vector<std::string>{"out.hex"}, names());
  EXPECT_EQ("x", contents(path("out.hex/inside")));
}

#ifndef _WIN32
TEST_F(WholeFileTest, TheNewFileTakesThePermissionsOfTheOneItReplaces) {
  put(path("out.hex"), "old\n");
  // Mode 0640 differs from the 0600 of a private temporary and from the 0644 a new file gets under
  // the common umask 022, so a match points to a copy from the old file.
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(path("out.hex"), mode);
  TextWriter out = TextWriter::open_whole(path("out.hex"));
  out.write_line("new");
  out.close();
  // The mask keeps just the permission bits for the comparison.
  EXPECT_EQ(mode, fs::status(path("out.hex")).permissions() & fs::perms::mask);
}

#endif

}  // namespace
}  // namespace vorel2
