// The Windows OS layer: device names, names Windows never takes, folders
// split on "\" and "/" with drive letters, the same-file test of a file
// system that ignores case, UTF-8 names, read-only and locked files, and
// bytes that pass unchanged. The fixtures that only the system can make (a
// file locked by another handle, a pipe, the NUL device) use the Win32 API.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "os/fatal_error.h"
#include "os/os.h"
#include "temp_dir.h"

namespace vorel2 {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The fatal code of an operation, 0 when it succeeds.
template <typename Operation>
int failure_of(Operation operation) {
  // Other exceptions are not caught, so they fail the test instead of passing for a code.
  try {
    operation();
  } catch (const FatalError& e) {
    return code_number(e.code);
  }
  return 0;
}

// Runs each test in a new folder that is also the current directory, so the plain names in the
// tests refer to files there. The current directory belongs to the whole process, so these tests
// cannot share a process with others running at the same time.
class WindowsOsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_support::make_temp_dir("windows");
    previous_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    // The folder must be left first, because Windows does not remove the current directory of a
    // process.
    fs::current_path(previous_);
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(dir_, ec)) {
      // A file left read-only could keep the folder from being removed, so write permission is
      // given back first. Errors go to ec, so the clean-up throws nothing for them.
      fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ec);
    }
    fs::remove_all(dir_, ec);
  }

  // Binary mode keeps "\r\n" and lone line feeds as given; text mode on Windows would change them.
  static void make_file(const fs::path& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
  }
  static std::string contents(const fs::path& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Opens and closes without reading a byte, so the result tells about the name and the access to
  // it, not the contents.
  static int reading_failure(const std::string& name) {
    return failure_of([&] { os::close(os::open_for_reading(name)); });
  }
  // On success this leaves a file of that name behind, which the test of device-like names relies
  // on when it reads the same name next.
  static int writing_failure(const std::string& name) {
    return failure_of([&] { os::close(os::open_for_writing(name)); });
  }
  // The answer of delete_file is dropped; a fatal condition alone makes the result other than 0.
  static int deleting_failure(const std::string& name) {
    return failure_of([&] { os::delete_file(name); });
  }

  fs::path dir_;

 private:
  fs::path previous_;
};

// failure_of returns plain numbers with 0 for success, so the expected codes are turned into
// numbers too.
constexpr int kBadName = code_number(FatalCode::kBadFileName);
constexpr int kAccess = code_number(FatalCode::kPathFileAccessError);
constexpr int kNotFound = code_number(FatalCode::kFileNotFound);
constexpr int kNoPath = code_number(FatalCode::kPathNotFound);

// The part before the first dot decides, without its trailing blanks: "lpt9.txt.dvl" and "aux
// .dvl" are devices. The bytes C2 B9 are a superscript one, which Windows accepts as a port digit.
// A device name used as a folder is refused as well, and such a name is not even the same file as
// itself.
TEST_F(WindowsOsTest, DeviceNamesAreRefusedInAnyCaseWithAnyExtensionAndInAnyFolder) {
  // The folder has to exist, so that the refusal of the names in it cannot come from a missing
  // path.
  fs::create_directory("sub");
  for (const std::string name :
       {"nul", "NUL", "con", "prn.dvl", "aux.dvl", "Aux.Dvl", "AUX.DVL", "com1", "COM9.log",
        "lpt1.dvl", "lpt9.txt.dvl", "aux .dvl", "conin$", "CONOUT$.dvl", "com\xC2\xB9.dvl",
        "sub\\con.dvl", "sub/nul.dvl", "nul\\prog.dvl"}) {
    EXPECT_EQ(kBadName, reading_failure(name)) << name;
    EXPECT_EQ(kBadName, writing_failure(name)) << name;
    EXPECT_EQ(kBadName, deleting_failure(name)) << name;
    EXPECT_FALSE(os::same_file(name, name)) << name;
  }
}

// Each name misses the pattern by a little: "com10" has a digit too many, "lpt" has none, and in
// "my.aux.dvl" the device name comes after the first dot. Writing comes first because it creates
// the file that the two later checks need.
TEST_F(WindowsOsTest, NamesThatMerelyResembleDevicesAreFiles) {
  for (const std::string name : {"console.dvl", "auxiliary.dvl", "com10.dvl", "lpt.dvl", "com0.dvl",
                                 "nul_1.dvl", "my.aux.dvl", "prn_form.v"}) {
    EXPECT_EQ(0, writing_failure(name)) << name;
    EXPECT_TRUE(fs::is_regular_file(name)) << name;
    EXPECT_EQ(0, reading_failure(name)) << name;
  }
}

TEST_F(WindowsOsTest, NamesWindowsNeverTakesAreBadNames) {
  // With its extension this name has 260 characters, more than the 255 that Windows file systems
  // accept in one component.
  const std::string long_component(256, 'a');
  std::string long_path;
  // Each component is short, but the whole is too long: ten names of 8 characters with the
  // backslash and twenty of 9 make 260, and "prog.dvl" brings it to 268, over the MAX_PATH limit
  // of 260.
  for (int i = 0; i < 30; ++i) long_path += "folder" + std::to_string(i) + "\\";
  long_path += "prog.dvl";
  // The name with the control character is written as two literals, because a "b" directly after
  // \x01 would be read as another hex digit.
  for (const std::string& name : std::vector<std::string>{
           "a<b.dvl", "a>b.dvl", "a|b.dvl", "a\"b.dvl", "a?b.dvl", "a*b.dvl",
           "a\x01"
           "b.dvl",
           "prog.dvl:stream", "pr\xF6g.dvl" /* Latin-1, no UTF-8 */, long_component + ".dvl",
           "sub\\" + long_component + "\\prog.dvl", long_path}) {
    EXPECT_EQ(kBadName, reading_failure(name)) << name;
    EXPECT_EQ(kBadName, writing_failure(name)) << name;
  }
  // Wine answers "not found" for these; the run must not report a missing
  // file that could never exist.
  EXPECT_EQ(kBadName, deleting_failure(long_component + ".log"));
  EXPECT_EQ(kBadName, deleting_failure(long_path));
}

TEST_F(WindowsOsTest, FoldersAreSplitOnBothSlashesAndAfterADriveLetter) {
  fs::create_directory("sub");
  make_file("file.txt", "x");
  const std::string here = fs::current_path().string();  // "C:\...\vorel2-windows-N"
  std::string missing_drive;
  // Takes the first letter from Q to Y that has no drive. If all of them are in use the test stops
  // at the assertion, since the last two cases would then prove nothing.
  for (char letter = 'Q'; letter <= 'Y' && missing_drive.empty(); ++letter) {
    if (!os::is_directory(std::string(1, letter) + ":\\")) missing_drive = std::string(1, letter);
  }
  ASSERT_FALSE(missing_drive.empty());
  // A missing file in an existing folder is kNotFound, and a folder that is missing or is really a
  // file gives kNoPath. The first two characters of the current path are the drive, "C:"; without
  // a backslash after it the name is relative to the current directory of that drive.
  const std::vector<std::pair<std::string, int>> cases = {
      {"sub\\missing.dvl", kNotFound},
      {"sub/missing.dvl", kNotFound},
      {".\\sub\\missing.dvl", kNotFound},
      {"nodir\\prog.dvl", kNoPath},
      {"sub\\nodir/prog.dvl", kNoPath},
      {"file.txt\\prog.dvl", kNoPath},
      {here + "\\missing.dvl", kNotFound},
      {here + "\\nodir\\prog.dvl", kNoPath},
      {here.substr(0, 2) + "missing-folder\\prog.dvl", kNoPath},  // relative to the drive
      {missing_drive + ":prog.dvl", kNoPath},
      {missing_drive + ":\\prog.dvl", kNoPath},
  };
  for (const auto& [name, code] : cases) EXPECT_EQ(code, reading_failure(name)) << name;

  make_file("sub/prog.dvl", "RETURN\r\n");
  for (const std::string& name : std::vector<std::string>{
           "sub\\prog.dvl", "sub/prog.dvl", here + "\\sub\\prog.dvl", here + "/sub/prog.dvl"}) {
    EXPECT_EQ(0, reading_failure(name)) << name;
  }
  EXPECT_TRUE(os::is_directory("sub\\"));
  // Three characters, such as "C:\", are the root of the drive.
  EXPECT_TRUE(os::is_directory(here.substr(0, 3)));
}

// Identity is that of the file and not of its name or bytes: other spellings of one path match,
// while two files with equal contents do not. When a file is missing the answer is false, even for
// two names that differ in case alone.
TEST_F(WindowsOsTest, SameFileIgnoresCaseAndTheSpellingOfThePath) {
  fs::create_directory("sub");
  make_file("ROM_form.v", "template");
  make_file("sub/prog.dvl", "RETURN\r\n");
  make_file("other.v", "template");
  const std::string here = fs::current_path().string();
  EXPECT_TRUE(os::same_file("rom_form.v", "ROM_form.v"));
  EXPECT_TRUE(os::same_file("ROM_FORM.V", "ROM_form.v"));
  EXPECT_TRUE(os::same_file("sub\\prog.dvl", "sub/prog.dvl"));
  EXPECT_TRUE(os::same_file(".\\SUB\\Prog.DVL", here + "\\sub\\prog.dvl"));
  EXPECT_FALSE(os::same_file("other.v", "ROM_form.v"));         // equal bytes, two files
  EXPECT_FALSE(os::same_file("rom_form.coe", "ROM_form.coe"));  // neither exists
  EXPECT_FALSE(os::same_file("rom_form.v", "missing.v"));
}

TEST_F(WindowsOsTest, Utf8NamesAreTheCharactersTheyEncode) {
  const std::string name = "pr\xC3\xB6g.dvl";  // prög.dvl
  os::FileHandle out = os::open_for_writing(name);
  os::write(out, "RETURN\r\n");
  os::close(out);
  // The wide name bypasses the layer under test. Had the layer taken the two bytes C3 B6 for two
  // characters, the file would have another name and this check would fail.
  EXPECT_TRUE(fs::is_regular_file(fs::path(L"pr\u00F6g.dvl")));
  EXPECT_EQ("RETURN\r\n", contents(fs::path(L"pr\u00F6g.dvl")));
  EXPECT_EQ(0, reading_failure(name));
  EXPECT_TRUE(os::same_file(name, "PR\xC3\x96G.DVL"));  // PRÖG.DVL
  EXPECT_TRUE(os::delete_file(name));
  EXPECT_FALSE(fs::exists(fs::path(L"pr\u00F6g.dvl")));
}

// Windows refuses to replace it too; wine run by root does not, so that is
// left to the system.
TEST_F(WindowsOsTest, AReadOnlyFileIsNotRemoved) {
  make_file("prog.log", "old log");
  // Taking away the write permissions sets the read-only attribute of the file on Windows.
  fs::permissions("prog.log",
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_EQ(kAccess, deleting_failure("prog.log"));
  EXPECT_EQ("old log", contents("prog.log"));
  EXPECT_EQ(0, reading_failure("prog.log"));
}

TEST_F(WindowsOsTest, AFileLockedByAnotherProgramIsAnAccessError) {
  make_file("prog.log", "in use");
  // A share mode of 0 refuses others the opening of the file for reading, writing or deletion
  // while this handle is open.
  HANDLE lock = CreateFileW(L"prog.log", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, lock);
  EXPECT_EQ(kAccess, reading_failure("prog.log"));
  EXPECT_EQ(kAccess, writing_failure("prog.log"));
  EXPECT_EQ(kAccess, deleting_failure("prog.log"));
  EXPECT_TRUE(os::same_file("prog.log", "PROG.LOG"));  // its identity is still readable
  // The lock must be released before the deletion can succeed, and the same call then shows that
  // the lock was the cause.
  CloseHandle(lock);
  EXPECT_TRUE(os::delete_file("prog.log"));
}

// A folder is reported as an access error and not as a missing file. The deletion must leave it in
// place even though it is empty.
TEST_F(WindowsOsTest, FoldersAreNoFiles) {
  fs::create_directory("sub");
  EXPECT_EQ(kAccess, reading_failure("sub"));
  EXPECT_EQ(kAccess, writing_failure("sub"));
  EXPECT_EQ(kAccess, deleting_failure("sub"));
  EXPECT_TRUE(fs::is_directory("sub"));
}

TEST_F(WindowsOsTest, FileBytesPassUnchanged) {
  // The s suffix makes a std::string with its full length; as a plain literal the text would end
  // at the NUL. The bytes include those that text mode would alter or stop at: line feeds, CR LF
  // and 1A, the old end-of-file mark.
  const std::string bytes = "line\nCR LF\r\nlone CR\r\x1A high \x80\xC3\xB6\xFF\0end"s;
  os::FileHandle out = os::open_for_writing("bytes.bin");
  os::write(out, bytes);
  os::close(out);
  EXPECT_EQ(bytes, contents("bytes.bin"));
  os::FileHandle in = os::open_for_reading("bytes.bin");
  // Eight bytes more than expected leave room for surplus bytes, so a file that grew on the way is
  // noticed.
  std::string read(bytes.size() + 8, '\0');
  // One call may return less than was asked for, so the loop goes on until a read gives 0, the end
  // of the file.
  std::size_t got = 0, n;
  while ((n = os::read(in, read.data() + got, read.size() - got)) != 0) got += n;
  os::close(in);
  EXPECT_EQ(bytes, read.substr(0, got));
}

// A pipe and the NUL device are no console: bytes go through untouched and
// nothing is cleared (a character device is no terminal by itself).
TEST_F(WindowsOsTest, OnlyAConsoleIsATerminal) {
  HANDLE read_end, write_end;
  // The pipe buffer of 64 KiB takes the whole text at once. This matters because the same thread
  // writes first and reads afterwards, and would wait forever on a full pipe.
  ASSERT_TRUE(CreatePipe(&read_end, &write_end, nullptr, 1 << 16));
  os::FileHandle pipe{reinterpret_cast<std::intptr_t>(write_end)};
  EXPECT_FALSE(os::is_terminal(pipe));
  // Must send nothing: any control sequence would arrive ahead of the text and fail the comparison
  // below.
  os::clear_terminal(pipe);
  const std::string bytes = "PASS 1\nprog\xC3\xB6.log \x80\xFF\n";
  os::write(pipe, bytes);
  // With the write end closed, ReadFile fails on an empty pipe instead of waiting for data.
  CloseHandle(write_end);
  std::string got(256, '\0');
  DWORD n = 0;
  ASSERT_TRUE(ReadFile(read_end, got.data(), static_cast<DWORD>(got.size()), &n, nullptr));
  CloseHandle(read_end);
  EXPECT_EQ(bytes, got.substr(0, n));

  HANDLE nul = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, nul);
  EXPECT_FALSE(os::is_terminal(os::FileHandle{reinterpret_cast<std::intptr_t>(nul)}));
  CloseHandle(nul);
}

}  // namespace
}  // namespace vorel2
