#pragma once

// The parts of the example pack. Every builder writes its stores from scratch into a fresh
// project state, so the pack is the same bytes on every run.

#include <string>

#include "app/project_state.h"

namespace quob::demo {

// Texture slots of the pack, shared by the materials and the scene.
enum DemoTexture : uint8_t {
  kTexRock = 0,
  kTexTerrainHeight = 1,
  kTexBricks = 2,
  kTexMarble = 3,
  kTexNightSky = 4,
  kTexFractal = 5,
  kTexTitle = 6,
  kTexMetal = 7,
  kTexGlass = 8,
  kTexPulse = 9,
  kTexEnergy = 10,
  kTexVignette = 11,
  kTexFern = 12,
  kTexCraterHeight = 13,
  kTexTerrainColour = 14,
  kTexFloor = 15,
};

// Material numbers.
enum DemoMaterial : uint8_t {
  kMatPlain = 0,
  kMatSunlight = 1,
  kMatTerrain = 2,
  kMatMarble = 3,
  kMatGold = 4,
  kMatPortal = 5,
  kMatLampLight = 6,
  kMatSky = 7,
  kMatNightFog = 8,
  kMatChrome = 9,
  kMatGlass = 10,
  kMatCratered = 11,
  kMatFern = 12,
  kMatBrick = 13,
  kMatGlow = 14,
  kMatHammeredGold = 15,
};

// Scenes.
enum DemoScene : uint8_t {
  kSceneValley = 0,
  kSceneTitle = 1,    // the valley from above with the title drawn over it
  kSceneOverlay = 2,  // the title and its ornament, drawn by the title scene
  kScenePoses = 3,    // object records the timeline slides objects to; never drawn
};

// Stored cameras.
enum DemoCamera : uint8_t {
  kCamStart = 0,
  kCamTourFirst = 1,  // 1..4: the tour through the valley
  kCamTourLast = 4,
  kCamTitleBackground = 5,  // the valley behind the title, where the timeline starts
  kCamTitle = 6,
  kCamTitleDrift = 7,  // where the timeline's first slide takes the valley behind the title
};

// Objects the timeline refers to, by index in their scenes.
struct DemoObjects {
  int vortex = 0;  // valley
  int marker = 0;
  int planet = 0;
  int planetPath = 0;
  int portalClosed = 0;  // poses
  int portalOpen = 0;
};

// Each returns false with the reason in *error when a part could not be built.
bool BuildTextures(ProjectState& state, std::string* error);
void BuildMaterials(ProjectState& state);
DemoObjects BuildScenes(ProjectState& state);
void BuildCameras(ProjectState& state);
void BuildTimeline(ProjectState& state, const DemoObjects& objects);

}  // namespace quob::demo
