#include "render/picking.h"

#include <gtest/gtest.h>

#include "gl_scene_fixture.h"
#include "render/dragging.h"
#include "render_fixture.h"
#include "scene/clone_expansion.h"

namespace quob {
namespace {

// The pick pass as the device sees it.
class PickPassTest : public test::RenderTest {};

TEST_F(PickPassTest, DrawsTheObjectsInIndexColoursWithoutLightOrBlending) {
  for (int k = 0; k < 4; ++k) Add(0, kObjSphere, 64 * k - 96, 0, 0);
  object(1).type = kObjPostprocessor;
  object(2).type = kObjSprite;
  object(3).normalMode = 2;
  Frame();  // leaves lights on and the scene's states
  device.ClearLog();
  EXPECT_EQ(Pick(state(), device, 400, 300), kPickedNothing);  // nothing rasterized here
  const auto draws = MeshDraws();
  ASSERT_EQ(draws.size(), 2u);  // no postprocessor, no sprite
  for (const auto* d : draws) {
    EXPECT_EQ(d->state.stages[0].texture, gfx::kWhiteTextureSlot);
    EXPECT_EQ(d->state.shadeMode, uint32_t(gfx::kShadeFlat));
    EXPECT_EQ(d->state.alphaBlendEnable, 0u);
    EXPECT_EQ(d->state.fogEnable, 0u);
    EXPECT_EQ(d->state.stages[1].colorOp, uint32_t(gfx::kTopDisable));
    for (bool on : d->state.lightEnabled) EXPECT_FALSE(on);
    EXPECT_EQ(d->state.material.diffuse, gfx::ColorValue{});
  }
  EXPECT_EQ(draws[0]->state.material.ambient.b, 0.0f);
  EXPECT_EQ(draws[1]->state.material.ambient.b, 3.0f / 255.0f);
  EXPECT_EQ(draws[1]->state.cullMode, uint32_t(gfx::kCullCw));
  EXPECT_EQ(Calls("Clear(3, 0x00FFFFFF, 1)").size(), 1u);
  EXPECT_EQ(Calls("Present()").size(), 1u);
}

TEST_F(PickPassTest, TheFourViewLayoutPicksInEachQuadrantWithItsCamera) {
  Add(0, kObjSphere);
  state().render.quadView = 1;
  state().render.viewMode = 2;
  const CameraSlot before = state().cameras.current;
  Pick(state(), device, 100, 100);
  EXPECT_EQ(Calls("SetViewport("),
            (std::vector<std::string>{
                "SetViewport(400, 300, 400, 300, 0, 1)", "SetViewport(0, 0, 400, 300, 0, 1)",
                "SetViewport(400, 0, 400, 300, 0, 1)", "SetViewport(0, 300, 400, 300, 0, 1)"}));
  EXPECT_EQ(Calls("Present()").size(), 4u);
  EXPECT_EQ(state().render.viewMode, 2);
  EXPECT_EQ(state().cameras.current.dirZ, before.dirZ);
}

// Picks on the OpenGL device: the pixels decide.
class GlPickTest : public test::GlSceneTest {
 protected:
  void SetUp() override {
    GlSceneTest::SetUp();
    if (IsSkipped() || HasFailure()) return;
    // Four spheres in a row across the view, left to right: objects 0..3 (world +x is left).
    for (int k = 0; k < 4; ++k) Add(0, kObjSphere, 144 - 96 * k, 0, 0, 40);
  }
  // The back-buffer pixel at the centre of object k's sphere.
  static int X(int k) { return 400 - (144 - 96 * k) * 400 / (64 * 4); }
};

TEST_F(GlPickTest, ThePixelsBlueByteNamesTheObject) {
  for (int k : {2, 0, 3}) {
    EXPECT_EQ(Pick(state(), device(), X(k), 300), k);
    EXPECT_EQ(scene(0).currentObject, k);
  }
  // The background (white) selects nothing.
  EXPECT_EQ(Pick(state(), device(), 400, 20), kPickedNothing);
  EXPECT_EQ(scene(0).currentObject, 3);
  // Outside the back buffer: nothing drawn, nothing read.
  EXPECT_EQ(Pick(state(), device(), 800, 300), kPickedNothing);
}

TEST_F(GlPickTest, ObjectIndex254CannotBePicked) {
  Scene& sc = scene(0);
  for (int k = sc.objectCount; k < 255; ++k) Add(0, kObjZbufCleaner, 0, 0, 0);
  sc.objects[254] = sc.objects[1];
  sc.objects[1].type = kObjZbufCleaner;
  EXPECT_EQ(Pick(state(), device(), X(1), 300), 254);
  EXPECT_EQ(sc.currentObject, 0);
}

TEST_F(GlPickTest, APendingControlPickNamesTheControlObjectAndKeepsTheCurrentObject) {
  scene(0).currentObject = 1;
  state().view.controlPickPending = 1;
  state().view.cursorState = 2;
  Pick(state(), device(), X(3), 300);
  EXPECT_EQ(scene(0).currentObject, 1);
  EXPECT_EQ(object(1).ctrlObject, 3);
  EXPECT_EQ(object(1).ctrlMode, 1);
  EXPECT_EQ(state().view.controlPickPending, 0);
  EXPECT_EQ(state().view.cursorState, 0);
  // The next pick selects again.
  Pick(state(), device(), X(2), 300);
  EXPECT_EQ(scene(0).currentObject, 2);
}

// A pick on a generated clone copy makes the object whose edits last current: the source of
// the copy (followed back through copies of copies), except for "group" copies, whose object
// records are their own. The status bar names what became current.
TEST_F(GlPickTest, APickOnACloneCopySelectsItsSource) {
  test::RecordingFrontend notes;
  Frontend* drawing = state().services.frontend;
  state().services.frontend = &notes;
  struct Case {
    std::vector<std::pair<int, CloneSettings>> clones;
    int at;  // the sphere under the pointer
    int current;
    const char* status;
  };
  // Line copies along x step by -96, onto the places of the spheres after the source.
  const Case cases[] = {
      {{{0, {kCloneLineX, 2, -96, 0}}}, 2, 0, "object 0: sphere (the source of clone copy 2)"},
      {{{0, {kCloneLineX, 2, -96, 0}}}, 3, 3, "object 3: sphere"},
      {{{0, {kCloneLineX, 1, -96, 0}}, {1, {kCloneLineX, 1, -96, 0}}},
       2,
       0,
       "object 0: sphere (the source of clone copy 2)"},
      {{{2, {kCloneGroup, 1, 0, 0}}}, 3, 3, "object 3: sphere"},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < 4; ++k) {
      scene(0).clones[size_t(k)] = CloneSettings{};
      object(k).posX = int16_t(144 - 96 * k);
    }
    for (const auto& [source, clone] : c.clones) scene(0).clones[size_t(source)] = clone;
    ExpandClonesOfCurrentScene(state());
    scene(0).currentObject = 1;
    EXPECT_EQ(Pick(state(), device(), X(c.at), 300), c.at);
    EXPECT_EQ(scene(0).currentObject, c.current) << c.status;
    ASSERT_FALSE(notes.statusLines.empty());
    EXPECT_EQ(notes.statusLines.back(), c.status);
  }
  Pick(state(), device(), 400, 20);
  EXPECT_EQ(notes.statusLines.back(), "Nothing under the pointer; object 3: sphere stays current");
  state().services.frontend = drawing;
}

TEST_F(GlPickTest, SpaceAndAClickPickThroughTheWindowsPixels) {
  ModifierStack& stack = scene(0).stacks[2];
  stack.count = 3;
  state().view.pickKey = 1;
  // A window of 400 x 300 client pixels shows the back buffer at half size.
  LeftButtonDown(state(), device(), X(2) / 2, 150, 400, 300, false);
  EXPECT_EQ(scene(0).currentObject, 2);
  EXPECT_EQ(state().scenes.currentModifier, 2);
  EXPECT_EQ(state().view.pickKey, 0);
  // A click on empty space keeps the object but makes its last entry current.
  state().scenes.currentModifier = 0;
  state().view.pickKey = 1;
  LeftButtonDown(state(), device(), 200, 5, 400, 300, false);
  EXPECT_EQ(scene(0).currentObject, 2);
  EXPECT_EQ(state().scenes.currentModifier, 2);
}

}  // namespace
}  // namespace quob
