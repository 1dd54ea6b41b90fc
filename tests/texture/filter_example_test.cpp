// The example program that chains every fill, distortion, blur, remapping, shift,
// neighbourhood and mixing command: it loads, uses each of them, and replays to the same bytes.

#include <set>

#include "filter_fixture.h"
#include "texture/texture_text.h"

namespace quob::test {
namespace {

uint64_t Fnv1a(const uint8_t* p, size_t n) {
  uint64_t h = 1469598103934665603ull;
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

TEST(FilterExampleTest, ChainUsesEveryCommandAndReplaysToTheSameBytes) {
  StateFixture fx;
  ProjectState& s = fx.state();
  const std::string text = ReadFileBytes(std::filesystem::path(QUOB_SOURCE_DATA_DIR) /
                                         "examples/textures/filter_chain.ptx");
  ASSERT_FALSE(text.empty());
  ASSERT_TRUE(LoadTextureText(s, text).ok);

  const TextureSlot& slot = s.textures.slots[s.textures.currentTexture];
  std::set<int> rows;
  for (int i = 1; i < s.textures.currentStage; ++i) rows.insert(slot.program[i].command);
  for (int row = kRowSolidFill; row <= kRowCrossFade; ++row) EXPECT_TRUE(rows.count(row)) << row;

  const int size = s.textures.textureSize;
  const uint8_t* last = StagePointer(s, s.textures.currentStage - 1);
  const uint64_t first = Fnv1a(last, PictureBytes(size));
  RegenerateTexture(s, ReplayMode::kPlain);
  EXPECT_EQ(Fnv1a(last, PictureBytes(size)), first);
  // The bytes as the player regenerates them; a change here changes every exported texture
  // that uses these commands.
  EXPECT_EQ(first, 0x629a21cf9ebc38faull);
}

}  // namespace
}  // namespace quob::test
