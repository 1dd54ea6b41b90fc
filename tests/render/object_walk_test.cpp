// The two walks over a scene's objects: filters, blending, effect blocks, the drawing of each
// object with its culling, stages and material, and the instructions that draw nothing.

#include <gtest/gtest.h>

#include "render/instruction_objects.h"
#include "render/object_drawing.h"
#include "render_fixture.h"

namespace quob {
namespace {

// One technique with two passes. The shaders are empty because the tests look at the logged effect
// and pass, not at pixels.
constexpr char kTwoPasses[] =
    "@technique t0\n@pass\n@vertex\nvoid main() {}\n@fragment\nvoid main() {}\n"
    "@pass\n@vertex\nvoid main() {}\n@fragment\nvoid main() {}\n";

// Tells objects apart in the device's log by colour: AddMarked puts a number into the material's
// diffuse red, and DrawnMarks reads the numbers back in drawing order. A test can therefore state
// the expected order as a plain list.
class ObjectWalkTest : public test::RenderTest {
 protected:
  // A sphere whose material's diffuse red is `mark` / 64.
  int AddMarked(int mark, uint8_t type = kObjSphere) {
    // The mark is also the material index, so two objects with the same mark share one material
    // record.
    const int k = Add(0, type);
    object(k).material = uint8_t(mark);
    test::MarkMaterial(state(), mark, float(mark) / 64);
    return k;
  }
  static int Mark(const gfx::RecordingDevice::DrawRecord* d) {
    // Adding 0.5 before the cut rounds to the nearest mark: 3 is stored as 0.046875, comes back as
    // 3.5 and is cut to 3.
    return int(d->state.material.diffuse.r * 64 + 0.5f);
  }
  std::vector<int> DrawnMarks() const {
    std::vector<int> marks;
    for (const auto* d : MeshDraws()) marks.push_back(Mark(d));
    return marks;
  }
  // Loads a two-pass effect into slot `slot`.
  void LoadTwoPassEffect(int slot) {
    // Objects refer to this slot as slot + 1 in the scene's effects.
    state().effects.slots[size_t(slot)] = EffectSlot{device.LoadEffect(kTwoPasses, nullptr), true};
  }
};

TEST_F(ObjectWalkTest, OpaqueObjectsFirstThenBlendedOnesWithTheirOperation) {
  struct Case {
    uint8_t blend;
    uint32_t op;
  };
  const Case cases[] = {{1, gfx::kBlendOpAdd},
                        {2, gfx::kBlendOpRevSubtract},
                        {3, gfx::kBlendOpSubtract},
                        {4, gfx::kBlendOpMin},
                        {5, gfx::kBlendOpMax}};
  for (const Case& c : cases) {
    // Each case starts over at index 0. Add overwrites the whole slot, so nothing of the previous
    // case remains in it.
    scene(0).objectCount = 0;
    object(AddMarked(1)).blend = c.blend;
    AddMarked(2);
    Frame();
    // The blended object comes first in the scene but is drawn last, so this order comes from the
    // separate walk for blended objects and not from the indices.
    ASSERT_EQ(DrawnMarks(), (std::vector<int>{2, 1})) << int(c.blend);
    const gfx::DeviceState& opaque = MeshDraws()[0]->state;
    const gfx::DeviceState& blended = MeshDraws()[1]->state;
    EXPECT_EQ(opaque.alphaBlendEnable, 0u);
    EXPECT_EQ(opaque.zWriteEnable, 1u);
    EXPECT_EQ(blended.alphaBlendEnable, 1u);
    EXPECT_EQ(blended.zWriteEnable, 0u);
    EXPECT_EQ(blended.srcBlend, uint32_t(gfx::kBlendOne));
    EXPECT_EQ(blended.destBlend, uint32_t(gfx::kBlendOne));
    EXPECT_EQ(blended.blendOp, c.op) << int(c.blend);
  }
  // After the walks depth writes are on and blending off again.
  EXPECT_EQ(device.state().zWriteEnable, 1u);
  EXPECT_EQ(device.state().alphaBlendEnable, 0u);
}

TEST_F(ObjectWalkTest, AlphaChannelBlendingIsPutBackForTheObjectsAfterIt) {
  // Both objects are blended and therefore keep their scene order. The second one shows whether
  // the alpha test and blend factors set for the first have been put back.
  object(AddMarked(1)).blend = 6;
  object(AddMarked(2)).blend = 1;
  Frame();
  ASSERT_EQ(DrawnMarks(), (std::vector<int>{1, 2}));
  const gfx::DeviceState& channel = MeshDraws()[0]->state;
  EXPECT_EQ(channel.alphaTestEnable, 1u);
  EXPECT_EQ(channel.alphaRef, 1u);
  EXPECT_EQ(channel.alphaFunc, uint32_t(gfx::kCmpGreaterEqual));
  EXPECT_EQ(channel.srcBlend, uint32_t(gfx::kBlendSrcAlpha));
  EXPECT_EQ(channel.destBlend, uint32_t(gfx::kBlendInvSrcAlpha));
  // Mode 6 keeps depth writes on, unlike modes 1 to 5; the object with mode 1 after it turns them
  // off again.
  EXPECT_EQ(channel.zWriteEnable, 1u);
  const gfx::DeviceState& after = MeshDraws()[1]->state;
  EXPECT_EQ(after.alphaTestEnable, 0u);
  EXPECT_EQ(after.blendOp, uint32_t(gfx::kBlendOpAdd));
  EXPECT_EQ(after.srcBlend, uint32_t(gfx::kBlendOne));
  EXPECT_EQ(after.destBlend, uint32_t(gfx::kBlendOne));
  EXPECT_EQ(after.zWriteEnable, 0u);
}

TEST_F(ObjectWalkTest, APostprocessorDrawsWithoutDepthAndLeavesDepthOnForWhatFollows) {
  const int post = AddMarked(1, kObjPostprocessor);
  object(post).blend = 2;
  object(post).sizeX = object(post).sizeY = 32;
  object(AddMarked(2)).blend = 1;
  Frame();
  ASSERT_EQ(DrawnMarks(), (std::vector<int>{1, 2}));
  EXPECT_EQ(MeshDraws()[0]->state.zEnable, 0u);
  EXPECT_EQ(MeshDraws()[0]->state.zWriteEnable, 0u);
  EXPECT_EQ(MeshDraws()[1]->state.zEnable, 1u);
  // Blend mode 1 draws without depth writes elsewhere, but after a postprocessor they are on. Code
  // that reorders these state changes has to keep this difference.
  EXPECT_EQ(MeshDraws()[1]->state.zWriteEnable, 1u);
}

TEST_F(ObjectWalkTest, AnEffectBlockDrawsItsObjectsOncePerPass) {
  LoadTwoPassEffect(2);
  const int begin = Add(0, kObjFxBegin);
  scene(0).effects[size_t(begin)] = 3;  // slot 2
  AddMarked(1);
  AddMarked(2);
  Add(0, kObjFxEnd);
  AddMarked(3);
  Add(0, kObjFxEnd);  // no block open: nothing
  Frame();
  // The block is repeated as a whole for each pass, giving 1, 2, 1, 2 rather than 1, 1, 2, 2.
  // Object 3 follows the end of the block and is drawn once.
  EXPECT_EQ(DrawnMarks(), (std::vector<int>{1, 2, 1, 2, 3}));
  const auto draws = MeshDraws();
  const int handle = state().effects.slots[2].handle;
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(draws[size_t(k)]->effect, handle);
    // Two objects per pass: draws 0 and 1 belong to pass 0, draws 2 and 3 to pass 1.
    EXPECT_EQ(draws[size_t(k)]->effectPass, k / 2);
  }
  // The log gives -1 as the effect of a draw made without one.
  EXPECT_EQ(draws[4]->effect, -1);
  EXPECT_FALSE(state().effects.block.open);
}

TEST_F(ObjectWalkTest, AnObjectsOwnEffectRunsAllItsPassesAndAMissingOneDrawsPlainly) {
  LoadTwoPassEffect(0);
  const int own = AddMarked(1);
  scene(0).effects[size_t(own)] = 1;
  const int missing = AddMarked(2);
  scene(0).effects[size_t(missing)] = 9;  // slot 8 not loaded
  Frame();
  ASSERT_EQ(DrawnMarks(), (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(MeshDraws()[1]->effectPass, 1);
  EXPECT_EQ(MeshDraws()[2]->effect, -1);
  // Counted over the whole frame: the technique is chosen once and serves both passes.
  EXPECT_EQ(Calls("SetEffectTechnique(").size(), 1u);
  EXPECT_EQ(Calls("SetEffectMatrix(").size(), 2u);
}

TEST_F(ObjectWalkTest, IsolateGroupDrawsOnlyTheSelectedObjectsGroup) {
  for (int k = 0; k < 4; ++k) AddMarked(k + 1);
  object(1).ctrlObject = object(2).ctrlObject = 0;
  object(1).ctrlMode = object(2).ctrlMode = 1;
  state().render.isolateGroup = 1;
  scene(0).currentObject = 3;  // not controlled: nothing of the scene is drawn
  Frame();
  EXPECT_TRUE(DrawnMarks().empty());
  scene(0).currentObject = 1;  // controlled by object 0: its group (ctrlObject 0) is drawn
  Frame();
  // Objects 0 and 3 were never given a control object, but their ctrlObject is 0 as well, so they
  // pass the filter. The group is found by comparing ctrlObject alone, without looking at
  // ctrlMode.
  EXPECT_EQ(DrawnMarks(), (std::vector<int>{1, 2, 3, 4}));
  // With ctrlObject 3, objects 0 and 3 no longer match the selected object's 0, which leaves
  // objects 1 and 2 with marks 2 and 3.
  object(0).ctrlObject = 3;
  object(3).ctrlObject = 3;
  Frame();
  EXPECT_EQ(DrawnMarks(), (std::vector<int>{2, 3}));
}

TEST_F(ObjectWalkTest, PresentationModeHidesUniversalNormalsAndTheEditingAids) {
  AddMarked(1);
  object(AddMarked(2)).normalMode = 5;
  for (int32_t presentation : {0, 1}) {
    state().render.presentationMode = presentation;
    Frame();
    EXPECT_EQ(DrawnMarks().size(), presentation ? 1u : 2u);
    size_t lines = 0;
    // Editing aids are recognised by draws that carry plain positions; the objects' own draws
    // carry mesh vertices and are counted through DrawnMarks.
    for (const auto& d : device.draws()) lines += d.positions.empty() ? 0 : 1;
    EXPECT_EQ(lines > 0, presentation == 0);
  }
}

TEST_F(ObjectWalkTest, CopyToTextureTakesThePictureOfTheObjectsBeforeIt) {
  // The render target has to exist before the frame, as the test also requires the device to
  // accept the copy.
  device.CreateTexture(7, gfx::TextureType::kRenderTarget, 64);
  for (int k = 0; k < 5; ++k) AddMarked(k + 1);
  object(Add(0, kObjCopyToTexture)).texture = 7;
  AddMarked(6);
  Frame();
  const int copy = Find("CopyBackBufferToTexture(7)");
  ASSERT_GE(copy, 0);
  EXPECT_TRUE(device.calls()[size_t(copy)].accepted);
  int before = 0;
  // Counts the log entries that start with "Draw" ahead of the copy. Find returns -1 when there
  // are no more, hence the test for i >= 0. The sixth object comes after the copy and must not be
  // counted.
  for (int i = Find("Draw"); i >= 0 && i < copy; i = Find("Draw", i + 1)) ++before;
  EXPECT_EQ(before, 5);
}

TEST_F(ObjectWalkTest, NormalModesChooseTheCullModeAndUnknownOnesLeaveIt) {
  const uint32_t expected[] = {gfx::kCullCcw,  gfx::kCullNone, gfx::kCullCw,
                               gfx::kCullNone, gfx::kCullNone, gfx::kCullNone};
  for (int mode = 0; mode < 6; ++mode) {
    uint32_t cull = 0;
    ASSERT_TRUE(CullModeOf(mode, &cull));
    EXPECT_EQ(cull, expected[mode]) << mode;
  }
  // The value 99 is a marker: an unknown mode must return false and leave the output as it was.
  uint32_t cull = 99;
  EXPECT_FALSE(CullModeOf(6, &cull));
  EXPECT_EQ(cull, 99u);
  object(AddMarked(1)).normalMode = 2;
  object(AddMarked(2)).normalMode = 9;
  Frame();
  // Mode 9 sets no cull mode, so the second object is drawn with the clockwise culling left by the
  // first.
  EXPECT_EQ(MeshDraws()[1]->state.cullMode, uint32_t(gfx::kCullCw));
}

TEST_F(ObjectWalkTest, MaterialStagesSetUpTheTextureCascade) {
  using gfx::StageState;
  struct Case {
    uint8_t mode;
    uint32_t op, texCoordIndex;
  };
  const Case cases[] = {
      {1, gfx::kTopAdd, gfx::kTciCameraSpaceReflectionVector},
      {3, gfx::kTopModulate, gfx::kTciCameraSpaceReflectionVector},
      {5, gfx::kTopSubtract, gfx::kTciSphereMap},
      {8, gfx::kTopSubtract, gfx::kTciPassThru},
  };
  const int k = AddMarked(1);
  object(k).texture = 12;
  // A reference to the record itself, so the changes below take effect at the next Frame.
  Material& m = state().materials.records[1];
  for (const Case& c : cases) {
    m.stage1Mode = c.mode;
    m.stage1Texture = 20;
    m.stage2Mode = 9;
    m.stage2Texture = 21;
    Frame();
    // Fetched again after each Frame, because Frame clears the log that the draw records live in.
    const gfx::DeviceState& s = MeshDraws()[0]->state;
    EXPECT_EQ(s.stages[0].texture, 12);
    EXPECT_EQ(s.stages[1].texture, 20);
    EXPECT_EQ(s.stages[1].colorOp, c.op) << int(c.mode);
    EXPECT_EQ(s.stages[1].texCoordIndex, c.texCoordIndex) << int(c.mode);
    EXPECT_EQ(s.stages[1].transformFlags, uint32_t(gfx::kTtffCount2));
    EXPECT_EQ(s.stages[2].colorOp, uint32_t(gfx::kTopModulate));
    EXPECT_EQ(s.stages[2].texture, 21);
  }
  // "displace": bump mapping from stage 1 into stage 2; the stage-2 mode is not used.
  m.stage1Mode = 10;
  m.stage2Mode = 0;
  Frame();
  const gfx::DeviceState& bump = MeshDraws()[0]->state;
  EXPECT_EQ(bump.stages[1].colorOp, uint32_t(gfx::kTopBumpEnvMap));
  // Entries 0 and 3 are the diagonal of the 2 x 2 bump matrix.
  EXPECT_EQ(bump.stages[1].bumpEnvMat[0], 1.0f);
  EXPECT_EQ(bump.stages[1].bumpEnvMat[3], 1.0f);
  EXPECT_EQ(bump.stages[2].colorOp, uint32_t(gfx::kTopModulate));
  EXPECT_EQ(bump.stages[2].texture, 21);
  // "displace2": the displacement map's offset only.
  m.stage1Mode = 11;
  Frame();
  EXPECT_EQ(MeshDraws()[0]->state.dmapOffset, 111u);
  // A stage-2 mode outside 0..9 switches stage 2 off rather than keep the last object's.
  m.stage1Mode = 7;
  m.stage2Mode = 12;
  Frame();
  EXPECT_EQ(MeshDraws()[0]->state.stages[2].colorOp, uint32_t(gfx::kTopDisable));
}

TEST_F(ObjectWalkTest, FogTakesItsColourFromTheMaterialsAmbientWithinABytesRange) {
  struct Case {
    float r, g, b;
    uint32_t color;
  };
  // Red lands in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. 0.5 gives 0x80, while 4.0 is
  // held at 0xFF and -1.0 at 0, so a channel out of range cannot spill into its neighbour.
  const Case cases[] = {{1.0f, 0.5f, 0.0f, 0x00FF8000},
                        {4.0f, 0.25f, 1.0f / 64, 0x00FF4004},
                        {-1.0f, 0.999f, 2.0f, 0x0000FFFF}};
  for (const Case& c : cases) {
    Material m;
    m.ambient = {c.r, c.g, c.b, 0};
    EXPECT_EQ(FogColorOf(m), c.color) << c.r;
  }
  const int fog = Add(0, kObjFog);
  object(fog).sizeX = 30;
  object(fog).sizeY = 90;
  object(fog).material = 4;
  state().materials.records[4].ambient = {1, 0, 0, 0};
  AddMarked(1);
  state().cameras.current.zoom = 2;
  Frame();
  const gfx::DeviceState& s = MeshDraws()[0]->state;
  EXPECT_EQ(s.fogEnable, 1u);
  EXPECT_EQ(s.fogColor, 0x00FF0000u);
  EXPECT_EQ(s.fogVertexMode, uint32_t(gfx::kFogLinear));
  // The fog object's sizeX gives the start and sizeY the end. At zoom 2 both come out at two
  // thirds: 30 becomes 20 and 90 becomes 60.
  EXPECT_EQ(s.fogStart, 20.0f);
  EXPECT_EQ(s.fogEnd, 60.0f);
}

TEST_F(ObjectWalkTest, FilterShadeAndCameraInstructionsActOnTheRestOfThePass) {
  const int filter = Add(0, kObjSetTexFilter);
  // The three position fields hold the filters of texture stages 0, 1 and 2 in that order, as the
  // checks below show.
  object(filter).posX = 1;
  object(filter).posY = 2;
  object(filter).posZ = 0;
  object(Add(0, kObjSetShadeMode)).posX = 1;
  AddMarked(1);
  Add(0, kObjCamFlipY);
  // A value other than 0, so that a flip left in the camera after the frame would be noticed.
  state().cameras.current.dirX = 40;
  Frame();
  const gfx::DeviceState& s = MeshDraws()[0]->state;
  EXPECT_EQ(s.stages[0].magFilter, 1u);
  EXPECT_EQ(s.stages[1].minFilter, 2u);
  EXPECT_EQ(s.stages[2].magFilter, 0u);
  EXPECT_EQ(s.shadeMode, uint32_t(gfx::kShadeFlat));
  EXPECT_EQ(state().cameras.current.dirX, 40);  // the frame put the camera back
}

}  // namespace
}  // namespace quob
