// LoadTGA: the image file named like the texture, read from the program folder.

#include <cstring>
#include <string>

#include "stale_out_fixture.h"

namespace quob::test {
namespace {

class LoadTgaTest : public StaleOutTest {
 protected:
  void SetUp() override {
    UseSize(32);
    FillPattern(Prev());
  }
  void Name(const std::string& name) {
    auto& field = state().textures.slots[0].name;
    field.fill(0);
    std::memcpy(field.data(), name.data(), name.size());
  }
  // An 18-byte header followed by `pictureBytes` bytes 0, 1, 2, ...
  static std::string Tga(size_t pictureBytes) {
    std::string bytes(18, '\x7f');
    for (size_t i = 0; i < pictureBytes; ++i) bytes += char(i * 13 + 1);
    return bytes;
  }
  void Load() { RunOverStaleOut(kRowLoadTGA, {}); }  // what the file lacks is previous
  std::filesystem::path Folder() { return state().programFolder.userFolder(); }
};

TEST_F(LoadTgaTest, ReadsThePictureAfterTheHeader) {
  WriteFileBytes(Folder() / "wall.tga", Tga(PictureBytes(32) + 100));  // extra bytes ignored
  Name("wall.tga");
  Load();
  for (size_t i = 0; i < PictureBytes(32); ++i) ASSERT_EQ(Out()[i], uint8_t(i * 13 + 1)) << i;
}

TEST_F(LoadTgaTest, AShortFileFillsWhatItHas) {
  WriteFileBytes(Folder() / "short.tga", Tga(1001));
  Name("short.tga");
  Load();
  for (size_t i = 0; i < PictureBytes(32); ++i) {
    ASSERT_EQ(Out()[i], i < 1001 ? uint8_t(i * 13 + 1) : Prev()[i]) << i;
  }
  WriteFileBytes(Folder() / "header.tga", "only a header");
  Name("header.tga");
  Load();
  EXPECT_TRUE(OutEqualsPrev());
}

// A missing file, an empty name, and names that would leave the program folder (the name comes
// from a file) all leave previous.
TEST_F(LoadTgaTest, NamesOtherThanAFileInTheProgramFolderLoadNothing) {
  TempFolder elsewhere;
  WriteFileBytes(elsewhere / "outside.tga", Tga(PictureBytes(32)));
  std::filesystem::create_directories(Folder() / "sub");
  WriteFileBytes(Folder() / "sub" / "inner.tga", Tga(PictureBytes(32)));
  const std::string names[] = {"missing.tga",
                               "",
                               (elsewhere / "outside.tga").string(),
                               "sub/inner.tga",
                               "../" + elsewhere.path().filename().string() + "/outside.tga",
                               "..",
                               "sub"};
  for (const std::string& name : names) {
    Name(name);
    Load();
    EXPECT_TRUE(OutEqualsPrev()) << name;
  }
}

}  // namespace
}  // namespace quob::test
