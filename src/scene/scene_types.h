#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quob {

constexpr int kSceneCapacity = 64;
constexpr int kObjectSlots = 256;  // every slot exists; scenes use at most 255 objects
constexpr int kModifierCapacity = 64;

// What an object is: a parametric mesh or an instruction to the renderer.
enum ObjectType : uint8_t {
  kObjSphere = 0,
  kObjTube = 1,
  kObjCylinder = 2,
  kObjTank = 3,
  kObjFlat = 4,
  kObjLandscape = 5,
  kObjLandscapeOnSphere = 6,
  kObjLandscapeOnTube = 7,
  kObjCube = 8,
  kObjLandscapeOnCubePlus = 9,
  kObjLandscapeOnCubeMinus = 10,
  kObjPostprocessor = 11,
  kObjZbufCleaner = 12,
  kObjTorus = 13,
  kObjLandscapeOnTorus = 14,
  kObjSun = 15,
  kObjLamp = 16,
  kObjTubeLoft = 17,
  kObjTubeLoft2 = 18,
  kObjCopyToTexture = 19,
  kObjRenderScene = 20,
  kObjFog = 21,
  kObjSprite = 22,
  kObjDome = 23,
  kObjCalcTexture = 24,
  kObjSetTexFilter = 25,
  kObjSetShadeMode = 26,
  kObjMarker = 27,
  kObjCamFlipY = 28,
  kObjFxBegin = 29,
  kObjFxEnd = 30,
  kObjSpline = 31,
};
constexpr int kObjectTypeCount = 32;

// One object of a scene. Positions and sizes: 64 units are one world unit.
struct SceneObject {
  int16_t posX = 0, posY = 0, posZ = 0;
  int16_t sizeX = 0, sizeY = 0, sizeZ = 0;
  uint8_t type = 0;
  uint8_t gridColumns = 0;
  uint8_t gridRows = 0;
  uint8_t repeatU = 0;
  uint8_t repeatV = 0;
  uint8_t material = 0;
  uint8_t texture = 0;
  uint8_t blend = 0;
  uint8_t normalMode = 0;
  uint8_t ctrlObject = 0;
  uint8_t ctrlMode = 0;  // 0 none, 1 locCS, 2 glCS
  bool operator==(const SceneObject&) const = default;
};

// The object a new scene starts with (at start-up and from "Add"): a sphere at the origin of
// size 64, grid 32 x 32, repeats 1 and 1, texture 0, blend 0, no control object. The object's
// other fields keep what the slot held.
inline void SetFirstSceneObject(SceneObject& o) {
  o.posX = o.posY = o.posZ = 0;
  o.sizeX = o.sizeY = o.sizeZ = 64;
  o.type = kObjSphere;
  o.gridColumns = o.gridRows = 32;
  o.repeatU = o.repeatV = 1;
  o.texture = 0;
  o.blend = 0;
  // A control link left in the slot by an earlier scene would deform the new sphere by the
  // stack of an object that is no longer part of the scene.
  o.ctrlMode = 0;
}

// One modifier entry: P0..P2 a centre or vector, P3 and P4 the extra parameters.
struct Modifier {
  std::array<int16_t, 5> p{};  // P0, P1, P2, P3, P4
  uint8_t type = 0;
  bool operator==(const Modifier&) const = default;
};

struct ModifierStack {
  uint8_t count = 0;
  std::array<Modifier, kModifierCapacity> entries{};
  bool operator==(const ModifierStack&) const = default;
};

struct CloneSettings {
  uint8_t type = 0;
  uint8_t count = 0;
  int16_t coeff1 = 0;
  int16_t coeff2 = 0;  // seed of the random layouts
};

// A scene: the object list with its parallel tables.
struct Scene {
  std::array<SceneObject, kObjectSlots> objects{};
  std::array<ModifierStack, kObjectSlots> stacks{};
  std::array<CloneSettings, kObjectSlots> clones{};
  std::array<uint8_t, kObjectSlots> effects{};  // shader effect number; 0 = none
  uint8_t objectCount = 0;
  uint8_t currentObject = 0;
};

struct SceneStore {
  std::array<Scene, kSceneCapacity> scenes{};
  uint8_t sceneCount = 1;
  uint8_t currentScene = 0;
  int32_t currentModifier = 0;  // -1 = none
};

// One object with its modifier stack, as the 3D view's copy keeps it for pasting.
struct ObjectClipboard {
  SceneObject object;
  ModifierStack stack;
  bool full = false;  // a copy has been made
};

}  // namespace quob
