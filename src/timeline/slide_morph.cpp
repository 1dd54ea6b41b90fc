/*
 * Works out the in-between states that slides show: weights, then blends of an object's placement
 * and modifiers, of materials and of cameras. MorphObject reads both ends from the player's
 * reference copy and writes the live scene, so a frame does not build on the truncated result of
 * the one before. FinishObjectSlide then writes the target into both live and reference data,
 * which makes it the start of the next slide. The material and camera blends work on the
 * structures they are given and touch no project state. Weights are used as passed, without
 * clamping.
 */
#include "timeline/slide_morph.h"

#include <algorithm>
#include <cmath>

#include "platform/truncate_int.h"
#include "scene/object_fields.h"
#include "scene/point3.h"
#include "scene/stack_evaluation.h"

namespace quob {

namespace {

// A stack count from a damaged file may exceed the entries there are.
int EntriesOf(const ModifierStack& stack) {
  return std::min(int(stack.count), kModifierCapacity);
}

}  // namespace

void SetWeights(TimelinePlayer& player, float x, int32_t k) {
  // x is not clamped: on the straight path x = 2 gives w1 = 2 and w0 = -1.
  if (k == 0 || k == 2) {
    player.w1 = x;
    player.w0 = 1 - x;
  } else if (k == 1) {
    // Half a sine wave from -90 to 90 degrees, scaled to 0 ... 1. For x = 0.25 the angle is -45
    // degrees, so w1 is about 0.146 and w0 about 0.854; both are 0.5 at x = 0.5.
    player.w1 = float((std::sin((180 * x - 90) * kRadiansPerDegree) + 1) * 0.5);
    player.w0 = float((std::sin((180 * (1 - x) - 90) * kRadiansPerDegree) + 1) * 0.5);
  }
}

int16_t TruncateToField(float value) {
  // The fraction goes first and the narrowing to 16 bits second: -2.7 becomes -2.
  return int16_t(TruncateToInt32(double(value)));
}

int16_t TruncateToField(double value) {
  return int16_t(TruncateToInt32(value));
}

void MorphObject(ProjectState& state, int aScene, int aObject, int tScene, int tObject, float w0,
                 float w1) {
  const PlayCopy& ref = state.player.copies->reference;
  Scene& live = state.scenes.scenes[size_t(aScene)];
  const ModifierStack& aRef = ref.stacks[size_t(aScene)][size_t(aObject)];
  const ModifierStack& tRef = ref.stacks[size_t(tScene)][size_t(tObject)];
  ModifierStack& aLive = live.stacks[size_t(aObject)];
  // The count is taken over as stored; only the loop below is held to the entries that exist.
  aLive.count = tRef.count;
  for (int k = 0; k < EntriesOf(tRef); ++k) {
    Modifier& m = aLive.entries[size_t(k)];
    const Modifier& a = aRef.entries[size_t(k)];
    const Modifier& t = tRef.entries[size_t(k)];
    m.type = t.type;
    for (size_t v = 0; v < m.p.size(); ++v) {
      // The test looks at the live value, so one that has reached T's stays there. The blend
      // itself starts from the references: 10 towards 20 with w0 = 0.75 and w1 = 0.25 gives 12.5,
      // stored as 12.
      if (m.p[v] != t.p[v]) m.p[v] = TruncateToField(float(a.p[v]) * w0 + float(t.p[v]) * w1);
    }
  }
  const SceneObject& a = ref.objects[size_t(aScene)][size_t(aObject)];
  const SceneObject& t = ref.objects[size_t(tScene)][size_t(tObject)];
  SceneObject& o = live.objects[size_t(aObject)];
  for (ObjectField f : kPlacementFields) {
    int16_t SceneObject::*field = WideMember(f);
    // Here the two references are compared, not the live value: a field they agree on is not
    // written, so a live change to it survives the slide.
    if (a.*field != t.*field)
      o.*field = TruncateToField(float(t.*field) * w1 + float(a.*field) * w0);
  }
}

void FinishObjectSlide(ProjectState& state, int aScene, int aObject, int tScene, int tObject) {
  PlayCopy& ref = state.player.copies->reference;
  SceneObject& aRef = ref.objects[size_t(aScene)][size_t(aObject)];
  SceneObject& aLive = state.scenes.scenes[size_t(aScene)].objects[size_t(aObject)];
  // A copy, so the writes through aRef cannot change the source when A and T are the same object.
  const SceneObject t = ref.objects[size_t(tScene)][size_t(tObject)];
  for (ObjectField f : kPlacementFields) {
    int16_t SceneObject::*field = WideMember(f);
    // Both sides must be written: with the old reference left in place, the next morph of A would
    // start from where this slide began.
    aRef.*field = aLive.*field = t.*field;
  }
  const ModifierStack tStack = ref.stacks[size_t(tScene)][size_t(tObject)];
  ref.stacks[size_t(aScene)][size_t(aObject)] = tStack;
  state.scenes.scenes[size_t(aScene)].stacks[size_t(aObject)] = tStack;
}

void BlendSlidingParts(const Material& from, const Material& to, float w0, float w1,
                       Material& out) {
  // Only the listed parts are written; the emissive colour in out keeps its value.
  auto blend = [&](const ColorValue& f, const ColorValue& t, ColorValue& o) {
    o.r = f.r * w0 + t.r * w1;
    o.g = f.g * w0 + t.g * w1;
    o.b = f.b * w0 + t.b * w1;
  };
  blend(from.diffuse, to.diffuse, out.diffuse);
  blend(from.ambient, to.ambient, out.ambient);
  blend(from.specular, to.specular, out.specular);
  out.power = from.power * w0 + to.power * w1;
}

void BlendSlidingParts(const Material& from, const Material& to, double x, Material& out) {
  // The weights come from x alone and so add up to 1; the sums are done in double and rounded to
  // float once, on storing.
  const double w0 = 1 - x;
  auto blend = [&](const ColorValue& f, const ColorValue& t, ColorValue& o) {
    o.r = float(f.r * w0 + t.r * x);
    o.g = float(f.g * w0 + t.g * x);
    o.b = float(f.b * w0 + t.b * x);
  };
  blend(from.diffuse, to.diffuse, out.diffuse);
  blend(from.ambient, to.ambient, out.ambient);
  blend(from.specular, to.specular, out.specular);
  out.power = float(from.power * w0 + to.power * x);
}

void CopyLighting(const Material& from, Material& to) {
  // Copied member by member, so whatever else the target material holds is kept.
  to.diffuse = from.diffuse;
  to.ambient = from.ambient;
  to.specular = from.specular;
  to.emissive = from.emissive;
  to.power = from.power;
}

void TakeStoredCamera(ProjectState& state, uint8_t slot) {
  // The current camera is a copy, so later changes to it leave the stored one as it was.
  state.cameras.current = state.cameras.stored[slot];
  state.cameras.currentSlot = slot;
}

void CaptureCamera(ProjectState& state, const CameraCapture& capture) {
  CameraSlot& camera = state.cameras.current;
  auto follow = [&](int scene, int object, double& x, double& y, double& z) {
    Scene& s = state.scenes.scenes[size_t(scene)];
    // An object beyond the scene's list is followed but not made current: the windows list
    // only the scene's objects.
    if (object < s.objectCount) s.currentObject = uint8_t(object);
    const Point3 offset = EvaluateStackOffset(state, scene, object);
    const SceneObject& o = s.objects[size_t(object)];
    // Offsets and outputs are listed as x, y, z and must match the order of kPositionFields. A
    // field value of 100 with an offset of 1.5 gives 100 + 96 = 196.
    const double followed[] = {offset.x, offset.y, offset.z};
    double* out[] = {&x, &y, &z};
    for (size_t axis = 0; axis < kPositionFields.size(); ++axis) {
      *out[axis] = FieldValue(o, kPositionFields[axis]) + followed[axis] * 64;
    }
  };
  // The direction goes first, so when both objects are in one scene and on its list, the centre
  // object ends up as the current one. Roll and zoom are not touched.
  follow(capture.directionScene, capture.directionObject, camera.dirX, camera.dirY, camera.dirZ);
  follow(capture.centreScene, capture.centreObject, camera.centerX, camera.centerY, camera.centerZ);
}

double TimeProgress(double now, double start, double duration) {
  // Avoids dividing by zero. With start 500, a time of 500 gives 1 and 501 gives 2. Otherwise the
  // result is unclamped and is negative before the start.
  if (duration == 0) return now > start ? 2.0 : 1.0;
  return (now - start) / duration;
}

void BlendCameras(const CameraSlot& from, const CameraSlot& to, double w0, double w1,
                  CameraSlot& out) {
  out.centerX = from.centerX * w0 + to.centerX * w1;
  out.centerY = from.centerY * w0 + to.centerY * w1;
  out.centerZ = from.centerZ * w0 + to.centerZ * w1;
  out.dirX = from.dirX * w0 + to.dirX * w1;
  out.dirY = from.dirY * w0 + to.dirY * w1;
  out.dirZ = from.dirZ * w0 + to.dirZ * w1;
  // Roll is blended as a plain number with no wrap-around: 350 and 10 at equal weights give 180.
  out.roll = from.roll * w0 + to.roll * w1;
  out.zoom = from.zoom * w0 + to.zoom * w1;
}

}  // namespace quob
