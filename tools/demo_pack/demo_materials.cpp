// The example pack's materials. Colours are given in 64ths, the unit of the material text, so
// that they are stored exactly.

#include "demo_pack.h"
#include "platform/c_text.h"

namespace quob::demo {

namespace {

// The stage combine modes as the material editor lists them.
enum StageMode : uint8_t {
  kStageNone = 0,
  kStageNormalAdd = 1,
  kStageNormalSub = 2,
  kStageNormalMod = 3,
  kStageSphereAdd = 4,
  kStageSphereSub = 5,
  kStageSphereMod = 6,
  kStageAdd = 7,
  kStageSub = 8,
  kStageMod = 9,
  kStageDisplace = 10,
};

struct Rgb64 {
  int r = 0, g = 0, b = 0;
};

struct MaterialRecipe {
  DemoMaterial number;
  const char* name;
  Rgb64 diffuse, specular, ambient;
  int power;
  int map = 1, depth = 0;
  uint8_t stage1Mode = kStageNone, stage1Texture = 0;
  uint8_t stage2Mode = kStageNone, stage2Texture = 0;
};

// clang-format off
const MaterialRecipe kMaterials[] = {
    //                                diffuse       specular      ambient      power
    {kMatPlain, "plain",              {48, 48, 48}, {16, 16, 16}, {12, 12, 14}, 40},
    // Lights take their colours from their material.
    {kMatSunlight, "moonlight",       {44, 48, 64}, {40, 44, 56}, {4, 4, 8},    0},
    {kMatLampLight, "warm lamp",      {64, 40, 20}, {64, 48, 32}, {0, 0, 0},    0},
    // The landscape's heights come from the map texture (map, depth); its own texture colours
    // it by height and the rock texture on stage 1 adds detail.
    {kMatTerrain, "terrain",          {64, 64, 64}, {8, 8, 8},    {14, 14, 18}, 20,
     kTexTerrainHeight, 20, kStageMod, kTexRock},
    // Polished stone mirrors the portal's glow.
    {kMatMarble, "marble",            {60, 60, 62}, {48, 48, 48}, {14, 14, 16}, 60,
     1, 0, kStageSphereAdd, kTexEnergy},
    {kMatGold, "gold",                {64, 44, 16}, {64, 56, 32}, {16, 10, 4},  80,
     1, 0, kStageSphereMod, kTexMetal},
    // The vortex's energy picture is shifted by the crater map's bumps.
    {kMatPortal, "portal",            {64, 64, 64}, {0, 0, 0},    {32, 32, 32}, 10,
     1, 0, kStageDisplace, kTexCraterHeight, kStageNone, kTexEnergy},
    // The sky dome has no normals: only its ambient colour lights it.
    {kMatSky, "sky",                  {0, 0, 0},    {0, 0, 0},    {64, 64, 64}, 0},
    // A fog object takes the fog colour from its material's ambient colour.
    {kMatNightFog, "night fog",       {0, 0, 0},    {0, 0, 0},    {6, 7, 18},   0},
    {kMatChrome, "chrome",            {40, 42, 48}, {64, 64, 64}, {10, 10, 12}, 90,
     1, 0, kStageNormalAdd, kTexNightSky, kStageMod, kTexMetal},
    {kMatGlass, "glass",              {56, 60, 64}, {64, 64, 64}, {24, 26, 30}, 100},
    // Craters from the map, one texel per grid point of a 32 x 32 grid.
    {kMatCratered, "cratered rock",   {64, 62, 58}, {8, 8, 8},    {18, 18, 20}, 10,
     kTexCraterHeight, 1},
    {kMatFern, "fern",                {48, 64, 48}, {0, 0, 0},    {20, 24, 20}, 0},
    {kMatBrick, "brick",              {64, 60, 56}, {8, 8, 8},    {14, 12, 12}, 20},
    // Dents from the crater map, deep enough to show on a thin ring.
    {kMatHammeredGold, "hammered gold", {64, 44, 16}, {64, 56, 32}, {32, 22, 8}, 80,
     kTexCraterHeight, 80, kStageSphereMod, kTexMetal},
    // Self-lit flares and titles.
    {kMatGlow, "glow",                {0, 0, 0},    {0, 0, 0},    {64, 64, 64}, 0},
};
// clang-format on

void SetColour(ColorValue& c, const Rgb64& v) {
  c.r = float(v.r) / 64;
  c.g = float(v.g) / 64;
  c.b = float(v.b) / 64;
}

}  // namespace

void BuildMaterials(ProjectState& state) {
  for (const MaterialRecipe& r : kMaterials) {
    Material& m = state.materials.records[r.number];
    CopyToField(r.name, m.name.data(), m.name.size());
    SetColour(m.diffuse, r.diffuse);
    SetColour(m.specular, r.specular);
    SetColour(m.ambient, r.ambient);
    m.power = float(r.power);
    m.map = r.map;
    m.depth = r.depth;
    m.stage1Mode = r.stage1Mode;
    m.stage1Texture = r.stage1Texture;
    m.stage2Mode = r.stage2Mode;
    m.stage2Texture = r.stage2Texture;
  }
}

}  // namespace quob::demo
