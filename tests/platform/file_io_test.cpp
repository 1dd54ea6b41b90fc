#include "platform/file_io.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quob
