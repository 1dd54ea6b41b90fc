/*
 * Tests registering the pack file type in a user's data home: a desktop entry, a MIME package and
 * an icon. The tests point the registration at temporary folders and check the written text, the
 * flags telling what was written and the error messages. Quoting of the program path is also
 * tested by itself.
 */
#include "platform/desktop/file_type_registration.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace quob {
namespace {

namespace fs = std::filesystem;

// The comparison is byte for byte, so a change to the generated text needs the same change in the
// data folder's file, and the other way round.
TEST(FileTypeRegistration, InstalledFilesAreTheOnesTheEditorWrites) {
  const fs::path desktop = fs::path(QUOB_SOURCE_DATA_DIR) / "desktop";
  EXPECT_EQ(test::ReadFileBytes(desktop / kDesktopEntryName), DesktopEntryText("quobrastine"));
  EXPECT_EQ(test::ReadFileBytes(desktop / kMimePackageName), MimePackageText());
}

TEST(FileTypeRegistration, WritesWhatIsMissingAndLeavesExistingFilesAlone) {
  test::TempFolder home;
  const fs::path icon = fs::path(QUOB_SOURCE_DATA_DIR) / "desktop" / kIconName;
  const FileTypeRegistration first =
      RegisterPackFileType(home.path(), "/opt/q b/quobrastine", icon);
  EXPECT_TRUE(first.wroteDesktopEntry);
  EXPECT_TRUE(first.wroteMimePackage);
  EXPECT_TRUE(first.wroteIcon);
  EXPECT_TRUE(first.errors.empty());
  const std::string entry = test::ReadFileBytes(home / "applications" / kDesktopEntryName);
  // The space in the path needs the quotes, while %f stays outside them as a separate argument.
  EXPECT_NE(entry.find("Exec=\"/opt/q b/quobrastine\" %f\n"), std::string::npos);
  EXPECT_NE(entry.find("MimeType=application/x-quobrastine-pack;\n"), std::string::npos);
  EXPECT_EQ(test::ReadFileBytes(home / "mime" / "packages" / kMimePackageName), MimePackageText());

  // The altered content shows that an existing file is kept even when it differs from what would
  // be written.
  test::WriteFileBytes(home / "applications" / kDesktopEntryName, "mine");
  const FileTypeRegistration second = RegisterPackFileType(home.path(), "/elsewhere", icon);
  EXPECT_FALSE(second.wroteDesktopEntry);
  EXPECT_FALSE(second.wroteMimePackage);
  EXPECT_FALSE(second.wroteIcon);
  EXPECT_EQ(test::ReadFileBytes(home / "applications" / kDesktopEntryName), "mine");
}

// A data home where nothing can be made: the message names the folder that stops it, not only
// the file (a file in the way stands in for a read-only folder, which root could still write).
TEST(FileTypeRegistration, AFolderThatCannotBeWrittenIsNamed) {
  test::TempFolder tmp;
  test::WriteFileBytes(tmp / "blocked", "not a folder");
  const FileTypeRegistration r = RegisterPackFileType(tmp / "blocked" / "share", "/opt/q", {});
  ASSERT_FALSE(r.errors.empty());
  // A result of 0 from rfind with start position 0 means that the message begins with this text.
  EXPECT_EQ(r.errors[0].rfind("The file type of packs cannot be registered: the folder ", 0), 0u);
  // The missing "share" folder is not the one named, but its parent, which is what prevents
  // creating it.
  EXPECT_NE(r.errors[0].find("\"" + (tmp / "blocked").string() + "\" cannot be written to ("),
            std::string::npos)
      << r.errors[0];
  EXPECT_FALSE(r.wroteDesktopEntry);
}

TEST(FileTypeRegistration, ExecArgumentsAreQuotedAsDesktopEntriesRequire) {
  struct Case {
    const char* path;
    const char* quoted;
  };
  // Two layers of escaping add up: quoting turns $ into \$, and the entry's string syntax then
  // doubles that backslash, giving \\$. A single backslash thus becomes four. A percent sign is
  // doubled because a lone one would start a field code such as %f.
  const Case cases[] = {
      {"/usr/bin/quobrastine", R"("/usr/bin/quobrastine")"},
      {"/home/a b/q", R"("/home/a b/q")"},
      {"/x/$HOME/q", R"("/x/\\$HOME/q")"},
      {"/x/`id`/q", R"("/x/\\`id\\`/q")"},
      {"/x/\"/q", R"("/x/\\"/q")"},
      {"/x\\y", R"("/x\\\\y")"},
      {"/x/100%/q", R"("/x/100%%/q")"},
  };
  for (const Case& c : cases) EXPECT_EQ(QuoteExecArgument(c.path), c.quoted) << c.path;
}

TEST(FileTypeRegistration, APathThatWouldBreakTheEntryIsRefused) {
  test::TempFolder home;
  // The newline would end the Exec line and let the rest of the path be read as another key.
  const FileTypeRegistration r = RegisterPackFileType(home.path(), "/a\nExec=evil", {});
  EXPECT_FALSE(r.wroteDesktopEntry);
  EXPECT_EQ(r.errors.size(), 1u);
  EXPECT_FALSE(fs::exists(home / "applications" / kDesktopEntryName));
}

}  // namespace
}  // namespace quob
