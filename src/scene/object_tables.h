#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "scene/scene_types.h"

namespace quob {

// One row of the object type table: the name the objects window lists and the entry of the
// "Create object" popup that creates the type (command id 0 and text nullptr for the types that
// have no menu entry).
struct ObjectTypeInfo {
  const char* name;
  int32_t menuCommand;
  const char* menuText;
};
extern const std::array<ObjectTypeInfo, kObjectTypeCount> kObjectTypes;

// How the status bar names object `index` of a scene: "object 12: cylinder".
std::string ObjectStatusText(const Scene& scene, int index);

// The object type that the "Create object" entry with command id `commandId` creates; -1 for
// other ids.
int ObjectTypeForCommand(int commandId);

// Whether the mesh builder produces triangles for the type; the others are instructions to the
// renderer.
bool HasMesh(int type);
// Box family: built as six faces.
inline bool IsCubeFamily(int type) {
  return type == kObjCube || type == kObjLandscapeOnCubePlus || type == kObjLandscapeOnCubeMinus;
}

// Transparency modes ("blend:" list).
constexpr int kBlendModeCount = 7;
extern const std::array<const char*, kBlendModeCount> kBlendNames;

// Normal modes: the label of the objects window's button and the sign the mesh builder gives
// the normals.
struct NormalModeInfo {
  const char* label;
  int sign;
};
constexpr int kNormalModeCount = 6;
extern const std::array<NormalModeInfo, kNormalModeCount> kNormalModes;

// The sign of a stored normal mode; values outside the table give +1 like mode 0.
int NormalSign(int normalMode);
// The button's cycle 0 -> 1 -> ... -> 5 -> 0.
inline uint8_t NextNormalMode(int normalMode) {
  return uint8_t(normalMode >= kNormalModeCount - 1 || normalMode < 0 ? 0 : normalMode + 1);
}

}  // namespace quob
