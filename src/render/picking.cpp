/*
 * Finds the object under a pixel by giving each object a colour made from its index and reading
 * one byte back. Pick pauses an open effect block, runs PickPass once or once per quadrant, lets
 * the block continue, and only then applies the result to the scene and the status bar. PickPass
 * uses the scene's currentObject as the builder's input and state.mesh as its output. It puts
 * currentObject back, but not the device's render states.
 */
#include "render/picking.h"

#include "render/frame.h"
#include "render/object_drawing.h"
#include "render/scene_renderer.h"
#include "scene/camera_transform.h"
#include "scene/clone_expansion.h"
#include "scene/mesh_builder.h"
#include "scene/object_tables.h"
#include "scene/scene_access.h"

namespace quob {

namespace {

using RS = gfx::RenderState;

// An open "fx:Begin" block would run its effect on the index colours: its pass pauses while the
// pick draws.
void PauseEffectBlock(ProjectState& state, gfx::Device& device) {
  // Only the pass ends, not the effect. The block's slot and pass stay recorded, which lets
  // ContinueEffectBlock start the same pass again. The slot counts from 0 here, unlike the
  // one-based effect number DrawMeshTriangles takes.
  const EffectBlock& b = state.effects.block;
  if (b.open) device.EndEffectPass(state.effects.slots[size_t(b.slot)].handle);
}
void ContinueEffectBlock(ProjectState& state, gfx::Device& device) {
  const EffectBlock& b = state.effects.block;
  if (b.open) device.BeginEffectPass(state.effects.slots[size_t(b.slot)].handle, b.pass);
}

// One pass in index colours into `viewport`; the blue byte at (x, y) when `read`, read before
// the frames-per-second text covers its corner.
int PickPass(ProjectState& state, gfx::Device& device, const gfx::Viewport& viewport, int x, int y,
             bool read) {
  ComputeCameraRotation(state);
  // Fog, lights, blending and specular would alter the colours, and a changed blue byte names
  // another object. With the lights off and white ambient light, the material's ambient colour
  // alone decides the pixel.
  device.SetRenderState(RS::kFogEnable, 0);
  for (int j = 0; j < gfx::kMaxLights; ++j) device.LightEnable(j, false);
  device.SetRenderState(RS::kZEnable, 1);
  device.SetRenderState(RS::kZWriteEnable, 1);
  device.SetViewport(viewport);
  // The cleared blue byte is 255, the value of kPickedNothing, so a pixel that no object covers
  // needs no test of its own.
  device.Clear(gfx::kClearTarget | gfx::kClearZBuffer, 0x00FFFFFF, 1.0f);
  device.SetRenderState(RS::kShadeMode, gfx::kShadeFlat);
  device.SetRenderState(RS::kAmbient, 0x00FFFFFF);
  device.BeginScene();
  device.SetSamplerState(0, gfx::SamplerState::kMagFilter, gfx::kFilterLinear);
  device.SetTransform(gfx::TransformType::kWorld, gfx::kIdentity);
  device.SetRenderState(RS::kFillMode, gfx::kFillSolid);
  device.SetTextureStageState(1, gfx::StageState::kColorOp, gfx::kTopDisable);
  device.SetRenderState(RS::kAlphaBlendEnable, 0);
  device.SetRenderState(RS::kSpecularEnable, 0);

  Scene& scene = CurrentScene(state);
  const uint8_t remembered = scene.currentObject;
  // Taken before the loop moves currentObject: IsolatedAway has to compare with the user's
  // selection, not with the object being built.
  const SceneObject selected = scene.objects[remembered];
  for (int i = 0; i < scene.objectCount; ++i) {
    const SceneObject& o = scene.objects[size_t(i)];
    if (IsolatedAway(state, o, selected)) continue;
    // BuildCurrentObject takes no index; it builds the object currentObject names.
    scene.currentObject = uint8_t(i);
    BuildCurrentObject(state);
    uint32_t cull = 0;
    if (CullModeOf(o.normalMode, &cull)) device.SetRenderState(RS::kCullMode, cull);
    device.SetTexture(0, gfx::kWhiteTextureSlot);
    gfx::Material index;
    // Object 37 gets blue 37/255, which an eight-bit channel stores as 37. The index is the one in
    // the scene, not a count of objects drawn, so skipped objects shift nothing.
    index.ambient = {0, 0, float(i) / 255.0f, 0};
    device.SetMaterial(index);
    // Postprocessors and sprites are built but not drawn, so they can neither be picked nor hide
    // what lies behind them.
    if (o.type != kObjPostprocessor && o.type != kObjSprite && state.mesh.triangleCount > 0) {
      device.Draw(gfx::PrimitiveType::kTriangleList, state.mesh.triangleCount,
                  state.mesh.vertices.data());
    }
  }
  // The next quadrant's pass and Pick itself both read currentObject as the user's selection.
  scene.currentObject = remembered;

  int picked = kPickedNothing;
  uint8_t pixel[4] = {0, 0, 0, 0};
  // The rectangle covers one pixel, its right and bottom edges being exclusive. Without a read, or
  // when it fails, the result stays kPickedNothing.
  if (read && device.ReadBackBuffer({x, y, x + 1, y + 1}, pixel)) picked = pixel[0];
  if (!state.render.presentationMode) DrawFramesPerSecond(state, device);
  device.EndScene();
  device.Present();
  return picked;
}

// The right and bottom edges are excluded, so neighbouring quadrants share no pixel: x =
// kBackBufferWidth / 2 belongs to the right one only.
bool Contains(const gfx::Viewport& v, int x, int y) {
  return x >= int(v.x) && x < int(v.x + v.width) && y >= int(v.y) && y < int(v.y + v.height);
}

}  // namespace

std::array<QuadViewFrame, 4> PickQuadrants() {
  constexpr uint32_t w = kBackBufferWidth / 2, h = kBackBufferHeight / 2;
  std::array<QuadViewFrame, 4> views = QuadViewFrames();
  // Bottom right, top left, top right, bottom left. This order has to match the views
  // QuadViewFrames returns, because only their viewports are replaced.
  const uint32_t corners[4][2] = {{w, h}, {0, 0}, {w, 0}, {0, h}};
  for (size_t k = 0; k < 4; ++k) views[k].viewport = {corners[k][0], corners[k][1], w, h, 0, 1};
  return views;
}

int Pick(ProjectState& state, gfx::Device& device, int x, int y) {
  if (x < 0 || y < 0 || x >= kBackBufferWidth || y >= kBackBufferHeight) return kPickedNothing;
  PauseEffectBlock(state, device);
  int picked = kPickedNothing;
  if (!state.render.quadView) {
    picked = PickPass(state, device, gfx::Viewport{}, x, y, true);
  } else {
    ForEachQuadView(state, PickQuadrants(), [&](const QuadViewFrame& view) {
      const bool here = Contains(view.viewport, x, y);
      const int b = PickPass(state, device, view.viewport, x, y, here);
      // The passes that do not read return kPickedNothing, which must not overwrite the one real
      // result.
      if (here) picked = b;
    });
  }
  ContinueEffectBlock(state, device);

  Scene& scene = CurrentScene(state);
  Frontend& fe = *state.services.frontend;
  // 254 counts as a miss like 255, so 253 is the highest index that can be picked.
  if (picked < 254) {
    ViewInteraction& view = state.view;
    // A hit uses up the pending request and leaves the current object as it is; a miss does not
    // clear the request here.
    if (view.controlPickPending) {
      // A clone copy can control other objects: its stack is generated the same at every draw.
      SceneObject& o = CurrentObject(state);
      o.ctrlObject = uint8_t(picked);
      o.ctrlMode = 1;  // locCS
      view.controlPickPending = 0;
      view.cursorState = 0;
      fe.ShowStatus(ObjectStatusText(scene, picked) + " is now the control object of object " +
                    std::to_string(scene.currentObject));
    } else {
      // Edits of a generated clone copy would not last: its source becomes current.
      const int editable = EditableObjectOf(scene, picked);
      scene.currentObject = uint8_t(editable);
      std::string text = ObjectStatusText(scene, editable);
      if (editable != picked) text += " (the source of clone copy " + std::to_string(picked) + ")";
      fe.ShowStatus(text);
    }
  } else {
    fe.ShowStatus("Nothing under the pointer; " + ObjectStatusText(scene, scene.currentObject) +
                  " stays current");
  }
  return picked;
}

}  // namespace quob
