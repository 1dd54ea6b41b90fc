/*
 * Checks how a bare file name becomes a path: a read takes the user's copy if there is one, then
 * an installed one, and names that could lead out of the folder give an empty path. The files are
 * real ones in temporary folders.
 */
#include "platform/desktop/program_folder.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace quob {
namespace {

TEST(ProgramFolder, ReadsTheUserFileFirstThenTheReadOnlyFolders) {
  test::TempFolder user, installed;
  test::WriteFileBytes(installed / "micra.wbmp", "installed");
  ProgramFolder folder(user.path(), {installed.path()});
  EXPECT_EQ(folder.ReadPath("micra.wbmp"), installed / "micra.wbmp");
  test::WriteFileBytes(user / "micra.wbmp", "mine");
  EXPECT_EQ(folder.ReadPath("micra.wbmp"), user / "micra.wbmp");
  // A file that exists nowhere reads from (and would be written to) the user folder.
  EXPECT_EQ(folder.ReadPath("rf.tmp"), user / "rf.tmp");
}

TEST(ProgramFolder, NamesFromFilesNeverLeaveTheFolder) {
  test::TempFolder user;
  ProgramFolder folder(user.path() / "sub", {});
  for (const char* name : {"../x.tga", "/etc/passwd", "a/b", "..", ".", "", "a\\b"}) {
    EXPECT_TRUE(folder.ReadPath(name).empty()) << name;
    EXPECT_TRUE(folder.WritePath(name).empty()) << name;
  }
  EXPECT_EQ(folder.WritePath("winpos1.pwp"), user.path() / "sub" / "winpos1.pwp");
  // Nothing in the test creates "sub", so ProgramFolder must have made it by now.
  EXPECT_TRUE(std::filesystem::is_directory(user.path() / "sub"));
}

}  // namespace
}  // namespace quob
