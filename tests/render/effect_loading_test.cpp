/*
 * Checks how numbered effect files in a folder become loaded slots and list entries in the project
 * state. Each test writes shader files into a temporary folder, runs a DeviceEffectLoader on the
 * fixture's device, then compares the slots, the list, the reported dialogs or the device's call
 * log. Effects and selection stay in the state between loads, so the last test runs several in a
 * row.
 */
#include "render/effect_loading.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace quob {
namespace {

constexpr char kOnePass[] =
    "@technique t0\n@pass\n@vertex\nvoid main() { gl_Position = vec4(Position, 1.0); }\n"
    "@fragment\nvoid main() { FragColor = vec4(1.0); }\n";
// Without the @technique line that kOnePass opens with, loading this text fails.
constexpr char kNoTechnique[] = "@pass\n@vertex\nvoid main() {}\n";

class EffectLoadingTest : public test::RenderTest {
 protected:
  void Write(const test::TempFolder& folder, int n, std::string_view text) {
    test::WriteFileBytes(folder / EffectFileName(n), text);
  }
  std::vector<std::string> List() {
    std::vector<std::string> entries;
    const EffectStore& fx = state().effects;
    // The bound is inclusive because entry 0 is "no effect" and file n stands at entry n + 1: two
    // listed files give three entries.
    for (int e = 0; e <= fx.listedFiles; ++e) entries.push_back(EffectListEntry(fx, e));
    return entries;
  }
  test::TempFolder pack;
};

TEST_F(EffectLoadingTest, LoadsTheNumberedFilesUpToTheFirstGap) {
  Write(pack, 0, kOnePass);
  Write(pack, 1, kOnePass);
  // Number 2 is absent and ends the scan, so slot 3 stays empty although its file exists.
  Write(pack, 3, kOnePass);
  DeviceEffectLoader loader(device);
  loader.LoadEffects(state(), pack.path());
  const EffectStore& fx = state().effects;
  EXPECT_TRUE(fx.slots[0].loaded);
  EXPECT_TRUE(fx.slots[1].loaded);
  EXPECT_FALSE(fx.slots[2].loaded);
  EXPECT_FALSE(fx.slots[3].loaded);
  EXPECT_EQ(List(), (std::vector<std::string>{"no effect", "shader0.fx", "shader1.fx"}));
  EXPECT_EQ(fx.listSelection, 0);
  EXPECT_TRUE(fixture.dialogs().messages.empty());
}

TEST_F(EffectLoadingTest, AFileThatDoesNotCompileIsReportedAndLoadingGoesOn) {
  Write(pack, 0, kNoTechnique);
  Write(pack, 1, kOnePass);
  DeviceEffectLoader loader(device);
  loader.LoadEffects(state(), pack.path());
  ASSERT_EQ(fixture.dialogs().messages.size(), 1u);
  const std::string& text = fixture.dialogs().messages[0].text;
  EXPECT_EQ(text.substr(0, text.find('\n')), "D3DXCreateEffectFromFile(shader0.fx) - FAILED");
  EXPECT_GT(text.size(), text.find('\n') + 1);  // with the reason
  EXPECT_FALSE(state().effects.slots[0].loaded);
  EXPECT_TRUE(state().effects.slots[1].loaded);
  EXPECT_EQ(List().size(), 3u);  // the failed file is listed all the same
}

TEST_F(EffectLoadingTest, ALaterLoadReleasesTheEffectsOfTheEarlierPack) {
  Write(pack, 0, kOnePass);
  Write(pack, 1, kOnePass);
  DeviceEffectLoader loader(device);
  loader.LoadEffects(state(), pack.path());
  // Kept now because the next load resets the slot's handle to -1.
  const int released = state().effects.slots[1].handle;
  state().effects.listSelection = 2;
  test::TempFolder other;
  Write(other, 0, kOnePass);
  device.ClearLog();
  loader.LoadEffects(state(), other.path());
  EXPECT_EQ(Calls("ReleaseEffect(" + std::to_string(released) + ")").size(), 1u);
  EXPECT_TRUE(state().effects.slots[0].loaded);
  EXPECT_FALSE(state().effects.slots[1].loaded);
  EXPECT_EQ(state().effects.slots[1].handle, -1);
  EXPECT_EQ(List(), (std::vector<std::string>{"no effect", "shader0.fx"}));
  EXPECT_EQ(state().effects.listSelection, 0);

  // "Reload shaders" reads the current pack's folder and keeps the selection.
  state().pack.packPath = (pack / "demo.psc").string();
  state().pack.packHasName = true;
  state().effects.listSelection = 1;
  // Only the folder of packPath matters here, as demo.psc is never written. Slot 1 loading again
  // shows which folder was read: the other one holds just shader0.fx.
  loader.ReloadEffects(state());
  EXPECT_TRUE(state().effects.slots[1].loaded);
  EXPECT_EQ(state().effects.listSelection, 1);
}

}  // namespace
}  // namespace quob
