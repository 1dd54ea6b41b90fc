#include <gtest/gtest.h>

#include <filesystem>

#include "pack/header_export.h"
#include "pack/pack_loading.h"
#include "pack/pack_writer.h"
#include "render/effects.h"
#include "render_fixture.h"
#include "timeline/player.h"

namespace quob::test {
namespace {

// The example pack as the editor shows it: frames of every scene (the renderer expands the clones
// of each, and "render scene" passes draw other scenes inside them), scene switches and back.
// Saving and exporting afterwards write exactly what was loaded, and drawing goes on as before.
class ExamplePackFramesTest : public RenderTest {
 protected:
  ExamplePackFramesTest() { state().render.animationFrozen = 0; }

  void FramesOfEveryScene() {
    const uint8_t first = state().scenes.currentScene;
    for (int round = 0; round < 2; ++round) {
      for (int s = 0; s < state().scenes.sceneCount; ++s) {
        state().scenes.currentScene = uint8_t(s);
        for (int k = 0; k < 3; ++k) {
          clock.Advance(40);
          Frame();
        }
      }
    }
    state().scenes.currentScene = first;
    Frame();
  }

  const std::filesystem::path pack =
      std::filesystem::path(QUOB_SOURCE_DATA_DIR) / "examples" / "demo.psc";
  NoEffectLoader effects;
  TempFolder folder;
};

TEST_F(ExamplePackFramesTest, SavesByteForByteAsLoadedAfterFramesOfEveryScene) {
  ASSERT_TRUE(LoadPackFrom(state(), pack, true, effects).ok);
  const std::string header = WriteHeader(state());
  FramesOfEveryScene();
  EXPECT_FALSE(PackDiffersFromSaved(state()));
  ASSERT_TRUE(SavePackTo(state(), folder / "saved.psc").ok);
  EXPECT_EQ(ReadFileBytes(folder / "saved.psc"), ReadFileBytes(pack));
  EXPECT_EQ(WriteHeader(state()), header);

  // The copies are drawn from what the save left, and a second save after more frames is the
  // same again.
  FramesOfEveryScene();
  ASSERT_TRUE(SavePackTo(state(), folder / "again.psc").ok);
  EXPECT_EQ(ReadFileBytes(folder / "again.psc"), ReadFileBytes(pack));
}

// "play" and "stop" write the tables back as they were at play start, clone copies included:
// the pack saves as loaded afterwards too.
TEST_F(ExamplePackFramesTest, SavesAsLoadedAfterTheTimelinePlayedAndStopped) {
  ASSERT_TRUE(LoadPackFrom(state(), pack, true, effects).ok);
  FramesOfEveryScene();
  StartPlaying(state(), PlayMode::kPlay);
  // A slide of a clone source, as the timeline could play one: its copies follow it.
  Scene& valley = scene(0);
  int source = 0;
  while (valley.clones[size_t(source)].count == 0) ++source;
  for (int k = 0; k < 40; ++k) {
    valley.objects[size_t(source)].posY = int16_t(valley.objects[size_t(source)].posY + 3);
    clock.Advance(100);
    Frame();
  }
  StopPlaying(state());
  FramesOfEveryScene();
  EXPECT_FALSE(PackDiffersFromSaved(state()));
  ASSERT_TRUE(SavePackTo(state(), folder / "played.psc").ok);
  EXPECT_EQ(ReadFileBytes(folder / "played.psc"), ReadFileBytes(pack));
}

}  // namespace
}  // namespace quob::test
