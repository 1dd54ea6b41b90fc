#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "support/test_support.h"

namespace quob {
namespace {

using test::ReadFileBytes;
using test::TempFolder;
using test::WriteFileBytes;

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNoTemporaryBehind) {
  TempFolder dir;
  const auto path = dir / "pack.psc";
  WriteFileBytes(path, "old");
  ASSERT_TRUE(WriteFileAtomically(path, "new contents").ok);
  EXPECT_EQ(ReadFileBytes(path), "new contents");
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST(WriteFileAtomically, AFailedWriteIsReportedAndKeepsTheOldFile) {
  TempFolder dir;
  // The target is a folder that holds a file: the rename over it fails after the data was
  // written, which is the latest point at which a save can go wrong.
  const auto target = dir / "taken";
  std::filesystem::create_directory(target);
  WriteFileBytes(target / "inside", "keep me");
  const FileResult r = WriteFileAtomically(target, "data");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("taken"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(target / "inside"), "keep me");
  EXPECT_FALSE(WriteFileAtomically(dir / "no-such-folder" / "f", "x").ok);
}

TEST(ReadWholeFile, RefusesMissingAndOversizedFiles) {
  TempFolder dir;
  std::vector<uint8_t> buffer(11);
  size_t size = 0;
  EXPECT_FALSE(ReadWholeFile(dir / "missing", buffer.data(), 10, &size).ok);
  WriteFileBytes(dir / "ten", "0123456789");
  ASSERT_TRUE(ReadWholeFile(dir / "ten", buffer.data(), 10, &size).ok);
  EXPECT_EQ(size, 10u);
  EXPECT_EQ(buffer[10], 0);  // NUL-terminated for the text readers
  WriteFileBytes(dir / "eleven", "0123456789A");
  const FileResult big = ReadWholeFile(dir / "eleven", buffer.data(), 10, &size);
  EXPECT_FALSE(big.ok);
  EXPECT_NE(big.error.find("larger than 10 bytes"), std::string::npos);
}

int FilesIn(const std::filesystem::path& folder) {
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++files;
  return files;
}

// A save onto a symbolic link replaces the file the link points to, in that file's folder, and
// the link stays a link (also one that is relative or names a file not there yet).
TEST(WriteFileAtomically, FollowsSymbolicLinks) {
  TempFolder dir;
  std::filesystem::create_directory(dir / "real");
  WriteFileBytes(dir / "real" / "pack.psc", "old");
  std::filesystem::create_symlink("real/pack.psc", dir / "link.psc");
  std::filesystem::create_symlink(dir / "link.psc", dir / "chain.psc");
  std::filesystem::create_symlink("real/new.psc", dir / "dangling.psc");

  ASSERT_TRUE(WriteFileAtomically(dir / "chain.psc", "new").ok);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "chain.psc"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.psc"));
  EXPECT_EQ(ReadFileBytes(dir / "real" / "pack.psc"), "new");
  EXPECT_EQ(FilesIn(dir / "real"), 1);  // no temporary file left beside the real one

  ASSERT_TRUE(WriteFileAtomically(dir / "dangling.psc", "made").ok);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "dangling.psc"));
  EXPECT_EQ(ReadFileBytes(dir / "real" / "new.psc"), "made");

  std::filesystem::create_symlink("loop2", dir / "loop1");
  std::filesystem::create_symlink("loop1", dir / "loop2");
  EXPECT_FALSE(WriteFileAtomically(dir / "loop1", "x").ok);
}

// A file marked read-only is refused with a clear message, even for a user (root) whom the
// system would let write it.
TEST(WriteFileAtomically, RefusesAReadOnlyTargetAndKeepsIt) {
  TempFolder dir;
  const auto path = dir / "locked.psc";
  WriteFileBytes(path, "keep");
  std::filesystem::permissions(path, std::filesystem::perms(0444));
  const FileResult r = WriteFileAtomically(path, "new");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "Cannot write \"" + path.string() + "\": the file is read-only.");
  EXPECT_EQ(ReadFileBytes(path), "keep");
  EXPECT_EQ(FilesIn(dir.path()), 1);
}

// A second hard link keeps sharing the file after a save through either name.
TEST(WriteFileAtomically, KeepsHardLinks) {
  TempFolder dir;
  WriteFileBytes(dir / "a.psc", "old");
  std::filesystem::create_hard_link(dir / "a.psc", dir / "b.psc");
  const FileResult r = WriteFileAtomically(dir / "a.psc", "new contents");
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.notice.empty()) << r.notice;
  EXPECT_EQ(ReadFileBytes(dir / "b.psc"), "new contents");
  EXPECT_EQ(std::filesystem::hard_link_count(dir / "a.psc"), 2u);
  EXPECT_EQ(FilesIn(dir.path()), 2);
}

TEST(WriteFileAtomically, NamesTheFolderWhenTheFolderCannotBeWritten) {
  TempFolder dir;
  const auto path = dir / "no-such-folder" / "writable.psc";
  const FileResult r = WriteFileAtomically(path, "x");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "Cannot write \"" + path.string() + "\": the folder \"" +
                         (dir / "no-such-folder").string() +
                         "\" cannot be written to (No such file or directory).");
}

// Inputs that are not regular files would block (a FIFO without a writer) or never end (a
// device): every reader refuses them at once, and a save does not write into one.
TEST(ReadWholeFile, RefusesFifosAndDevices) {
  TempFolder dir;
  const auto fifo = dir / "pipe.psc";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::vector<uint8_t> buffer(101);
  size_t size = 0;
  const FileResult r = ReadWholeFile(fifo, buffer.data(), 100, &size);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error,
            "Cannot read \"" + fifo.string() + "\": it is a FIFO (named pipe), not a file.");
  EXPECT_FALSE(ReadFilePrefix(fifo, buffer.data(), 10, &size).ok);
  // Music files and song images are read whole into memory: the same refusal, not a wait.
  std::vector<uint8_t> whole;
  const FileResult music = ReadFileToVector(fifo, &whole);
  EXPECT_FALSE(music.ok);
  EXPECT_NE(music.error.find("a FIFO"), std::string::npos);
  EXPECT_FALSE(ReadFileToVector("/dev/zero", &whole).ok);
  const FileResult device = ReadWholeFile("/dev/zero", buffer.data(), 100, &size);
  EXPECT_FALSE(device.ok);
  EXPECT_NE(device.error.find("a character device"), std::string::npos);
  const FileResult w = WriteFileAtomically(fifo, "x");
  EXPECT_FALSE(w.ok);
  EXPECT_NE(w.error.find("a FIFO"), std::string::npos);
}

}  // namespace
}  // namespace quob
