// The example pack's scenes. Positions and sizes are raw units (64 to a world unit); world +y
// points down, so everything above the ground has a negative y. The start-up camera looks along
// -z, with world +x on the left of the view.

#include <initializer_list>

#include "demo_pack.h"
#include "scene/clone_expansion.h"
#include "scene/modifier_table.h"

namespace quob::demo {

namespace {

struct Vec {
  int x = 0, y = 0, z = 0;
};

struct Mod {
  ModifierType type;
  int p0 = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0;
};

// A quarter turn for the gl.rotate modifiers, whose angle is P4 / 64 quarter turns.
constexpr int kQuarterTurn = 64;

// The ground of the valley's flat middle (the landscape's position).
constexpr int kGroundY = 64;

SceneObject Object(ObjectType type, Vec pos, Vec size, uint8_t material, uint8_t texture) {
  SceneObject o;
  o.type = type;
  o.posX = int16_t(pos.x);
  o.posY = int16_t(pos.y);
  o.posZ = int16_t(pos.z);
  o.sizeX = int16_t(size.x);
  o.sizeY = int16_t(size.y);
  o.sizeZ = int16_t(size.z);
  o.gridColumns = o.gridRows = 32;
  o.repeatU = o.repeatV = 1;
  o.material = material;
  o.texture = texture;
  return o;
}

// A renderer instruction: only the fields it reads are set.
SceneObject Instruction(ObjectType type, Vec pos = {}, Vec size = {}, uint8_t material = 0,
                        uint8_t texture = 0) {
  SceneObject o = Object(type, pos, size, material, texture);
  o.gridColumns = o.gridRows = 0;
  return o;
}

void AddModifiers(ModifierStack& stack, std::initializer_list<Mod> mods) {
  for (const Mod& m : mods) {
    Modifier& e = stack.entries[stack.count++];
    e.type = m.type;
    e.p = {int16_t(m.p0), int16_t(m.p1), int16_t(m.p2), int16_t(m.p3), int16_t(m.p4)};
  }
}

int Add(Scene& scene, const SceneObject& o, std::initializer_list<Mod> mods = {}) {
  const int k = scene.objectCount++;
  scene.objects[k] = o;
  scene.stacks[k] = ModifierStack{};
  scene.clones[k] = CloneSettings{};
  AddModifiers(scene.stacks[k], mods);
  return k;
}

// Gives object `source` `count` clones of the layout and adds the slots after it, which the
// renderer overwrites with the copies every time it draws the scene. The slots hold empty objects
// (with the source's control link) and no modifiers: what the pack stores for them.
void AddClones(Scene& scene, int source, CloneType layout, int count, int coeff1, int seed = 0) {
  scene.clones[source] = CloneSettings{layout, uint8_t(count), int16_t(coeff1), int16_t(seed)};
  SceneObject empty;
  empty.ctrlObject = scene.objects[source].ctrlObject;
  empty.ctrlMode = scene.objects[source].ctrlMode;
  for (int k = 0; k < count; ++k) Add(scene, empty);
}

// A turn about y that never stops: the saw-tooth anima runs P4 of the two gl.rotate y entries
// after it from -1 to 1 (a quarter turn each), a whole turn every 1024 / speed time units.
std::initializer_list<Mod> kSpinY = {
    {kModAnimaSpeed, 0, 0, 0, 0, 24},
    {kModAnimaCycle, 0, 0, 0, 0, kQuarterTurn},
    {kModGlRotateY},
    {kModGlRotateY},
};

// The same about z, slower.
std::initializer_list<Mod> kSpinZ = {
    {kModAnimaSpeed, 0, 0, 0, 0, 10},
    {kModAnimaCycle, 0, 0, 0, 0, kQuarterTurn},
    {kModGlRotateZ},
    {kModGlRotateZ},
};

void BuildValley(Scene& s, DemoObjects& named) {
  s.objectCount = 0;

  // The sky first, then a depth clear so that it never hides anything, then the fog, which
  // only reaches the objects drawn after it. The dome's rim lies well below the ground, so that
  // the sky also fills the view under the horizon.
  SceneObject dome =
      Object(kObjDome, {0, kGroundY + 640, 0}, {1400, 1400, 1400}, kMatSky, kTexNightSky);
  dome.normalMode = 1;  // no normals and no culling: lit by its ambient colour, seen from inside
  dome.repeatU = 2;
  Add(s, dome, {{kModGlRotateX, 0, 0, 0, 0, -kQuarterTurn}});  // the pole up
  Add(s, Instruction(kObjZbufCleaner));
  Add(s, Instruction(kObjFog, {}, {36, 110, 0}, kMatNightFog));

  // Moonlight from the front right, aimed by a "move" centre below the middle, and a warm lamp
  // hovering above the portal.
  Add(s, Object(kObjSun, {-512, -768, 384}, {64, 64, 64}, kMatSunlight, 0), {{kModMove, 0, 64, 0}});
  Add(s, Object(kObjLamp, {0, -160, 48}, {640, 12, 6}, kMatLampLight, 0));

  // The valley: heights from the terrain material's map, coloured by height.
  SceneObject land =
      Object(kObjLandscape, {0, kGroundY, 0}, {1024, 1024, 64}, kMatTerrain, kTexTerrainColour);
  land.gridColumns = land.gridRows = 64;
  Add(s, land);

  // A tiled dais under the portal: a flat cylinder whose top is mapped from above.
  SceneObject dais =
      Object(kObjCylinder, {0, kGroundY - 8, 0}, {112, 112, 8}, kMatPlain, kTexFloor);
  dais.gridRows = 4;  // the closed ends are shallow cones over the first and last row
  Add(s, dais, {{kModGlRotateX, 0, 0, 0, 0, -kQuarterTurn}, {kModFrontMappingXz, 0, 0, 0, 37, 37}});

  // A ring of six marble pillars: one pillar and five clones on a circle through it, with a
  // thin marble ring resting on them. A pillar is a tank: open at the foot, which is in the
  // ground, closed at the top.
  SceneObject pillar =
      Object(kObjTank, {-288, kGroundY - 120, 0}, {18, 18, 120}, kMatMarble, kTexMarble);
  pillar.gridColumns = 16;
  pillar.gridRows = 16;
  pillar.repeatV = 3;
  const int pillarSource = Add(s, pillar, {{kModGlRotateX, 0, 0, 0, 0, -kQuarterTurn}});
  AddClones(s, pillarSource, kCloneRotateXz, 5, 288);  // none straight in front
  SceneObject lintel =
      Object(kObjTorus, {0, kGroundY - 234, 0}, {3, 3, 288}, kMatMarble, kTexMarble);
  lintel.gridColumns = 12;
  lintel.gridRows = 64;
  lintel.repeatU = 8;
  Add(s, lintel, {{kModGlRotateZ, 0, 0, 0, 0, kQuarterTurn}});

  // The portal: an upright gold ring around a vortex that is drawn additively.
  const Vec portal = {0, -40, 0};
  SceneObject ring = Object(kObjTorus, portal, {10, 10, 64}, kMatGold, kTexMetal);
  ring.gridColumns = 12;
  ring.gridRows = 40;
  ring.repeatU = 6;
  Add(s, ring, {{kModGlRotateY, 0, 0, 0, 0, kQuarterTurn}});
  SceneObject vortex = Object(kObjFlat, portal, {60, 60, 60}, kMatPortal, kTexEnergy);
  vortex.blend = 1;       // "alpha +": added to what is behind
  vortex.normalMode = 3;  // seen from both sides
  vortex.gridColumns = vortex.gridRows = 8;
  named.vortex = Add(s, vortex, kSpinZ);

  // A control group: a marker in the portal turns three objects around it. They are glCS
  // followers, so their positions are relative to the marker.
  SceneObject marker = Object(kObjMarker, portal, {16, 16, 16}, kMatPlain, 0);
  marker.normalMode = 5;  // "nrml:unv": shown while editing, not in presentation mode
  named.marker = Add(s, marker, kSpinY);
  struct Follower {
    ObjectType type;
    Vec offset;
    uint8_t material, texture;
  };
  const Follower followers[] = {
      {kObjCube, {96, 0, 0}, kMatChrome, kTexMetal},
      {kObjLandscapeOnCubePlus, {-48, 0, 83}, kMatCratered, kTexRock},
      {kObjSphere, {-48, 0, -83}, kMatChrome, kTexEnergy},
  };
  for (const Follower& f : followers) {
    SceneObject o = Object(f.type, f.offset, {20, 20, 20}, f.material, f.texture);
    o.gridColumns = o.gridRows = 16;
    o.ctrlObject = uint8_t(named.marker);
    o.ctrlMode = 2;  // glCS
    Add(s, o, {{kModTwistY, 0, 0, 0, 24, 20}});
  }

  // Two urns in front, lofted from rings and mirrored by a flip-x clone: the rings are entries
  // of type "empty" (x offset, y offset, z offset, radius in 256ths), the last entry stands
  // the urn up.
  SceneObject urn =
      Object(kObjTubeLoft, {0, kGroundY - 48, 112}, {22, 22, 48}, kMatBrick, kTexBricks);
  urn.gridColumns = 20;
  urn.gridRows = 8;
  urn.repeatU = 3;
  const int urnSource = Add(s, urn,
                            {{kModEmpty, 160, 0, 0, 170},
                             {kModEmpty, 160, 0, 0, 210},
                             {kModEmpty, 160, 0, 0, 110},
                             {kModEmpty, 160, 0, 0, 90},
                             {kModEmpty, 160, 0, 0, 170},
                             {kModEmpty, 160, 0, 0, 250},
                             {kModEmpty, 160, 0, 0, 240},
                             {kModEmpty, 160, 0, 0, 150},
                             {kModEmpty, 160, 0, 0, 220},
                             {kModGlRotateX, 0, 0, 0, 0, -kQuarterTurn}});
  AddClones(s, urnSource, kCloneFlipX, 1, 0);

  // A chrome arch behind the portal: a tube following a half circle, its rings turned along
  // the path, turned a quarter about y so that it spans x.
  SceneObject arch = Object(kObjTubeLoft2, {0, kGroundY, -112}, {9, 9, 0}, kMatChrome, kTexMetal);
  arch.gridColumns = 12;
  arch.gridRows = 8;
  arch.repeatV = 4;
  Add(s, arch,
      {{kModEmpty, 0, 0, -176, 256},
       {kModEmpty, 0, -67, -163, 256},
       {kModEmpty, 0, -124, -124, 256},
       {kModEmpty, 0, -163, -67, 256},
       {kModEmpty, 0, -176, 0, 256},
       {kModEmpty, 0, -163, 67, 256},
       {kModEmpty, 0, -124, 124, 256},
       {kModEmpty, 0, -67, 163, 256},
       {kModEmpty, 0, 0, 176, 256},
       {kModGlRotateY, 0, 0, 0, 0, kQuarterTurn}});

  // A brick tower on the hillside at the right, tapering, its top closed in a cone.
  SceneObject tower =
      Object(kObjTank, {-640, kGroundY - 140, -384}, {40, 40, 140}, kMatBrick, kTexBricks);
  tower.gridColumns = 24;
  tower.gridRows = 6;
  tower.repeatU = 4;
  tower.repeatV = 3;
  Add(s, tower,
      {{kModGlRotateX, 0, 0, 0, 0, -kQuarterTurn},
       {kModGlTrapezeY, 0, 0, 0, 8, 8}});  // narrower towards the top (-y)

  // A glass case on the right, drawn with the alpha channel of its texture, and a gold nugget
  // turning inside it.
  const Vec caseCentre = {-224, kGroundY - 36, 144};
  SceneObject nugget =
      Object(kObjLandscapeOnCubeMinus, caseCentre, {14, 14, 14}, kMatGold, kTexMetal);
  nugget.gridColumns = nugget.gridRows = 8;
  Add(s, nugget, kSpinY);
  SceneObject glass = Object(kObjCube, caseCentre, {34, 34, 34}, kMatGlass, kTexGlass);
  glass.gridColumns = glass.gridRows = 2;
  glass.blend = 6;  // "alpha-channel"
  Add(s, glass);

  // Ferns scattered in front: one sprite and six random clones, alpha-blended.
  SceneObject fern = Object(kObjSprite, {0, kGroundY - 36, 176}, {36, 36, 36}, kMatFern, kTexFern);
  fern.gridColumns = fern.gridRows = 2;
  fern.blend = 6;
  fern.normalMode = 3;  // no culling: a sprite's triangles face away from the view
  const int fernSource = Add(s, fern);
  AddClones(s, fernSource, kCloneRandXz, 6, 6, 7);

  // A cratered little planet in the sky, turning, faceted by flat shading, with a ring that
  // follows it wherever the timeline takes it (a glCS follower, placed relative to it).
  Add(s, Instruction(kObjSetShadeMode, {1, 0, 0}));  // flat
  SceneObject planet =
      Object(kObjLandscapeOnSphere, {320, -420, -640}, {56, 56, 56}, kMatCratered, kTexRock);
  named.planet = Add(s, planet, kSpinY);
  Add(s, Instruction(kObjSetShadeMode, {2, 0, 0}));  // Gouraud again
  SceneObject planetRing = Object(kObjTorus, {}, {2, 20, 96}, kMatMarble, kTexMarble);
  planetRing.gridColumns = 8;
  planetRing.gridRows = 48;
  planetRing.ctrlObject = uint8_t(named.planet);
  planetRing.ctrlMode = 2;
  Add(s, planetRing, {{kModGlRotateZ, 0, 0, 0, 0, 56}, {kModGlRotateX, 0, 0, 0, 0, 12}});

  // The path the timeline sends the planet along.
  named.planetPath = Add(s, Instruction(kObjSpline),
                         {{kModEmpty, 640, -320, -640},
                          {kModEmpty, 320, -420, -640},
                          {kModEmpty, -64, -480, -700},
                          {kModEmpty, -448, -400, -640},
                          {kModEmpty, -704, -300, -560},
                          {kModEmpty, -900, -200, -480}});

  // The lamp's flare: a sprite whose texture the "calc texture" object animates while texture
  // animation runs.
  SceneObject flare = Object(kObjSprite, {0, -160, 48}, {40, 40, 40}, kMatGlow, kTexPulse);
  flare.gridColumns = flare.gridRows = 2;
  flare.blend = 1;
  flare.normalMode = 3;
  Add(s, flare);
  Add(s, Instruction(kObjCalcTexture, {}, {}, 0, kTexPulse));

  // Darker corners: a postprocessor of 4 x 3 world units spans the whole view at the depth of
  // the camera's centre.
  SceneObject vignette = Object(kObjPostprocessor, {}, {256, 192, 64}, kMatGlow, kTexVignette);
  vignette.gridColumns = vignette.gridRows = 2;
  vignette.blend = 6;
  Add(s, vignette);
}

// The title card: the valley drawn from high above through the current camera (which the
// timeline slides), with the title over it.
void BuildTitle(Scene& s, Scene& overlay) {
  s.objectCount = 0;
  Add(s, Instruction(kObjRenderScene, {kSceneValley, kFrameSaveCamera, 0}));  // current camera
  Add(s, Instruction(kObjRenderScene, {kSceneOverlay, kCamTitle, 0}));

  overlay.objectCount = 0;
  Add(overlay, Instruction(kObjZbufCleaner));
  Add(overlay, Object(kObjSun, {256, -256, 512}, {64, 64, 64}, kMatSunlight, 0));
  SceneObject ring =
      Object(kObjLandscapeOnTorus, {0, 0, -32}, {5, 5, 184}, kMatHammeredGold, kTexMetal);
  ring.gridColumns = 16;
  ring.gridRows = 64;
  ring.repeatU = 8;
  Add(overlay, ring, {{kModGlRotateY, 0, 0, 0, 0, kQuarterTurn}});  // facing the camera
  // The title is added to the picture in the blended pass; point sampling keeps its letters'
  // pixels crisp, linear filtering comes back after it. The filter switches carry the title's
  // blend value so that they act in the same pass.
  SceneObject pointFilter = Instruction(kObjSetTexFilter, {1, 1, 1});
  pointFilter.blend = 1;
  Add(overlay, pointFilter);
  SceneObject title = Object(kObjFlat, {0, 0, 0}, {160, 160, 160}, kMatGlow, kTexTitle);
  title.gridColumns = title.gridRows = 2;
  title.blend = 1;
  title.normalMode = 3;
  Add(overlay, title, {{kModGlFlipY}});  // the picture's bottom row at the bottom
  SceneObject linearFilter = Instruction(kObjSetTexFilter, {2, 2, 2});
  linearFilter.blend = 1;
  Add(overlay, linearFilter);
}

// Poses the timeline slides objects to; never drawn.
// A slide also morphs the modifier stack towards the target's, so the poses carry the stack of
// the object they are for.
void BuildPoses(Scene& s, const Scene& valley, DemoObjects& named) {
  s.objectCount = 0;
  named.portalOpen = Add(s, valley.objects[named.vortex]);
  s.stacks[named.portalOpen] = valley.stacks[named.vortex];
  SceneObject closed = valley.objects[named.vortex];
  closed.sizeX = closed.sizeY = closed.sizeZ = 4;
  named.portalClosed = Add(s, closed);
  s.stacks[named.portalClosed] = valley.stacks[named.vortex];
}

}  // namespace

DemoObjects BuildScenes(ProjectState& state) {
  SceneStore& sc = state.scenes;
  DemoObjects named;
  BuildValley(sc.scenes[kSceneValley], named);
  BuildTitle(sc.scenes[kSceneTitle], sc.scenes[kSceneOverlay]);
  BuildPoses(sc.scenes[kScenePoses], sc.scenes[kSceneValley], named);
  sc.sceneCount = 4;
  sc.currentScene = kSceneValley;
  sc.scenes[kSceneValley].currentObject = 0;
  sc.currentModifier = 0;
  return named;
}

}  // namespace quob::demo
