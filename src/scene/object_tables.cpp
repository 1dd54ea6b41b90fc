/*
 * Gives names, menu commands and normal signs for the numbers stored in scene objects, and answers
 * small questions about them. The tables are indexed directly by the stored type, blend or normal
 * mode, so row order is part of the data's meaning. The functions accept numbers outside the
 * tables and fall back to a fixed answer.
 */
#include "scene/object_tables.h"

namespace quob {

// Command ids do not follow the row order: "tube" is type 1 with 32804, "cube" type 8 with 32788.
// The last four rows have command 0 and a null third string, which a reader of that column must
// allow for.
const std::array<ObjectTypeInfo, kObjectTypeCount> kObjectTypes = {{
    {"sphere", 32787, "sphere"},
    {"tube", 32804, "tube"},
    {"cylinder", 32789, "cylinder"},
    {"tank", 32790, "tank"},
    {"flat", 32791, "flat"},
    {"landscape", 32792, "landscape"},
    {"landscape on sphere", 32793, "landscape on sphere"},
    {"landscape on tube", 32794, "landscape on tube"},
    {"cube", 32788, "cube"},
    {"landscape on cube +", 32796, "landscape on cube+"},
    {"landscape on cube -", 32797, "landscape on tube-"},
    {"postprocessor", 32798, "prostprocessor"},
    {"zbuf cleaner", 32799, "clear z-buffer"},
    {"torus", 32800, "torus"},
    {"landscape on torus", 32801, "landscape on torus"},
    {"sun", 32802, "sun"},
    {"lamp", 32803, "lamp"},
    {"tube-loft", 32830, "tube with loft"},
    {"tube-loft2", 32831, "tube with loft (2)"},
    {"copy to texture tex[t]", 33021, "copy to texture"},
    {"render scene sc[x] cam[y]", 33022, "render scene"},
    {"fog mat[m] start[sx] end[sy]", 33023, "fog"},
    {"sprite", 33035, "sprite"},
    {"dome", 33036, "hemisphere"},
    {"calc texture [t]", 33037, "calc texture"},
    {"set texfilter [xyz]", 33038, "set texfiler [xyz]"},
    {"set shademode [x]", 33039, "set shademode [x]"},
    {"==marker==", 33040, "marker"},
    {"cam_flip_y", 0, nullptr},
    {"fx:Begin", 0, nullptr},
    {"fx:End", 0, nullptr},
    {"spline [mods]", 0, nullptr},
}};

const std::array<const char*, kBlendModeCount> kBlendNames = {
    "none", "alpha +", "alpha -", "alpha - (reverse)", "min", "max", "alpha-channel"};

// The sign is not the number in the name: "nrml: -1" yields 1 and "nrml: 1" yields -1. The starred
// modes have the same signs as their plain namesakes.
const std::array<NormalModeInfo, kNormalModeCount> kNormalModes = {{
    {"nrml: -1", 1},
    {"nrml: 0", 0},
    {"nrml: 1", -1},
    {"nrml: -1*", 1},
    {"nrml: 1*", -1},
    {"nrml:unv", 1},
}};

std::string ObjectStatusText(const Scene& scene, int index) {
  const int type = scene.objects[size_t(index) % kObjectSlots].type;
  // The slot lookup wraps at kObjectSlots, while the text shows the index as passed. A type past
  // the table is printed as its number, for example "type 40".
  const std::string name =
      type < kObjectTypeCount ? kObjectTypes[size_t(type)].name : "type " + std::to_string(type);
  return "object " + std::to_string(index) + ": " + name;
}

// Types not listed, and numbers past the table, have no mesh, so a new type with geometry must be
// added here.
bool HasMesh(int type) {
  switch (type) {
    case kObjSphere:
    case kObjTube:
    case kObjCylinder:
    case kObjTank:
    case kObjFlat:
    case kObjLandscape:
    case kObjLandscapeOnSphere:
    case kObjLandscapeOnTube:
    case kObjCube:
    case kObjLandscapeOnCubePlus:
    case kObjLandscapeOnCubeMinus:
    case kObjPostprocessor:
    case kObjTorus:
    case kObjLandscapeOnTorus:
    case kObjSun:
    case kObjLamp:
    case kObjTubeLoft:
    case kObjTubeLoft2:
    case kObjSprite:
    case kObjDome:
    case kObjMarker:
      return true;
    default:
      return false;
  }
}

int ObjectTypeForCommand(int commandId) {
  for (int t = 0; t < kObjectTypeCount; ++t) {
    // Without the test for 0, command 0 would match "cam_flip_y", the first row that has no menu
    // command.
    if (commandId != 0 && kObjectTypes[size_t(t)].menuCommand == commandId) return t;
  }
  return -1;
}

int NormalSign(int normalMode) {
  // An unknown mode counts as sign 1, the same as mode 0.
  if (normalMode < 0 || normalMode >= kNormalModeCount) return 1;
  return kNormalModes[size_t(normalMode)].sign;
}

}  // namespace quob
