// Writes the example pack: a lit scene with a textured landscape raised by its material's map
// texture, a clone ring, a control group and many object types; textures that use commands of
// the whole table; materials with map and stage modes; stored cameras; a short new-style
// timeline. Everything is set here, so the pack is the same bytes on every run.
//
// usage: quob-make-demo-pack OUT.psc

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "app/project_state.h"
#include "pack/pack_writer.h"
#include "platform/c_text.h"
#include "texture/texture_types.h"

namespace {

using namespace quob;

struct Step {
  int row;
  std::vector<int32_t> params;
  const char* text = nullptr;
};

void SetTexture(ProjectState& state, int slot, const char* name, int size,
                std::initializer_list<Step> steps) {
  TextureSlot& s = state.textures.slots[slot];
  CopyToField(name, s.name.data(), s.name.size());
  s.type = kTextureNormal;
  s.storedSize = size;
  int i = 1;
  for (const Step& step : steps) {
    TextureCommand& rec = s.program[i++];
    rec = TextureCommand{};
    rec.command = step.row;
    for (size_t k = 0; k < step.params.size(); ++k) rec.params[k] = step.params[k];
    if (step.text) CopyToField(step.text, rec.text.data(), rec.text.size());
  }
  s.stageCount = i;
}

void BuildTextures(ProjectState& state) {
  SetTexture(state, 0, "rock", 256,
             {{kRowClouds, {40, 12, 6}},
              {kRowEmboss, {}},
              {kRowScaleColor, {150, 130, 110}},
              {kRowAddNoise, {40}},
              {kRowBlur, {1, 0}}});
  SetTexture(state, 1, "landscape height", 128,
             {{kRowPlasm, {180, 20, 200, 40}},
              {kRowBlur, {2, 0}},
              {kRowMedian, {}},
              {kRowAdjustColor, {128, 140, 160}}});
  SetTexture(state, 2, "bricks", 256,
             {{kRowChessField, {16, 8}},
              {kRowEdge, {}},
              {kRowBox, {0, 0, 255, 8, 90, 90, 90}},
              {kRowSolidFill, {4, 4, 160, 70, 50, 1}},
              {kRowDilate, {}},
              {kRowErode, {}},
              {kRowSharpen, {}}});
  SetTexture(state, 3, "marble", 256,
             {{kRowCells, {166, 233, 166, 233}},
              {kRowTwirl, {128, 128, 160, 192, 90}},
              {kRowLenz, {128, 128, 150, 70}},
              {kRowSinColor, {90, 128, 200, 128}},
              {kRowSinDistort, {20, 3, 20, 4}}});
  SetTexture(state, 4, "night sky", 256,
             {{kRowLGradient, {0, 0, 40, 30, 60, 160}},
              {kRowAddStars, {200, 255}},
              {kRowRadialBlur, {4, 2}},
              {kRowAddParticle, {190, 70, 255, 240, 200, 40, 255}},
              {kRowMixer, {1, 3, 128, 200, 1}}});
  SetTexture(state, 5, "fractal", 256,
             {{kRowMandelbrot, {164, 22, 164, 13}},
              {kRowJulia, {183, 231}},
              {kRowCrossFade, {48, 1}},
              {kRowInvert, {}},
              {kRowColor, {}},
              {kRowPShift, {30, 60, 90, 128}},
              {kRowRadialPShift, {20, 40, 60, 128}}});
  SetTexture(state, 6, "title", 256,
             {{kRowClear, {}},
              {kRowCircle, {128, 128, 90, 40, 60, 120}},
              {kRowDrwTxt, {40, 110, 14}, "QUOBRASTINE"},
              {kRowAddSprite, {128, 128, 1, 100, 128}},
              {kRowMotionBlur, {2, 10}}});
  SetTexture(state, 7, "metal", 128,
             {{kRowList, {1, 64, 64, 64, 64, 64, 64}},
              {kRowMap2dPShift, {1, 128, 128}},
              {kRowMap2dPShift2, {1, 128, 128, 128, 128}},
              {kRowRotorZoom, {128, 128, 140, 70, 64, 64}},
              {kRowRoll, {32, 16, 0}},
              {kRowTiling, {0, 0, 128, 1}},
              {kRowMozaic, {100}}});
  SetTexture(state, 8, "glass", 128,
             {{kRowPlasm, {255, 0, 255, 0}},
              {kRowCopyBlueToAlfa, {}},
              {kRowInvertAlfa, {}},
              {kRowClearRGB, {}},
              {kRowClearAlfa, {}},
              {kRowEmpty, {}}});
  SetTexture(state, 9, "pulse", 64,
             {{kRowSetTxBase, {128, 128, 60, 128, 128, 128, 128}},
              {kRowSetTxAmp, {0, 0, 40, 0, 0, 0, 0}},
              {kRowSetTxSpd, {0, 0, 20, 0, 0, 0, 0}},
              {kRowSetTxFz, {0, 0, 0, 0, 0, 0, 0}},
              {kRowCircle, {32, 32, 20, 255, 200, 80}},
              {kRowSinAnimP, {5}},
              {kRowAbsSinAnimP, {5}},
              {kRowCycleAnimP, {5}}});
  TextureStore& t = state.textures;
  t.currentTexture = 0;
  t.textureSize = t.slots[0].storedSize;
  t.currentStage = t.slots[0].stageCount;
}

void SetColor(ColorValue& c, float r, float g, float b) {
  c.r = r;
  c.g = g;
  c.b = b;
}

Material& NamedMaterial(ProjectState& state, int m, const char* name) {
  Material& mat = state.materials.records[m];
  CopyToField(name, mat.name.data(), mat.name.size());
  return mat;
}

void BuildMaterials(ProjectState& state) {
  Material& plain = NamedMaterial(state, 0, "plain");
  SetColor(plain.diffuse, 0.75f, 0.75f, 0.75f);
  SetColor(plain.ambient, 0.25f, 0.25f, 0.25f);
  plain.power = 40;

  Material& sun = NamedMaterial(state, 1, "sunlight");
  SetColor(sun.diffuse, 1.0f, 0.9375f, 0.8125f);
  SetColor(sun.specular, 1.0f, 1.0f, 1.0f);
  SetColor(sun.ambient, 0.1875f, 0.1875f, 0.25f);

  Material& land = NamedMaterial(state, 2, "landscape");
  SetColor(land.diffuse, 0.6875f, 0.625f, 0.5f);
  SetColor(land.ambient, 0.25f, 0.25f, 0.25f);
  land.power = 20;
  land.map = 1;
  land.depth = 96;
  land.stage1Mode = 9;  // mod
  land.stage1Texture = 2;

  Material& marble = NamedMaterial(state, 3, "marble");
  SetColor(marble.diffuse, 0.9375f, 0.9375f, 1.0f);
  SetColor(marble.specular, 0.5f, 0.5f, 0.5f);
  SetColor(marble.ambient, 0.125f, 0.125f, 0.125f);
  marble.power = 60;
  marble.stage1Mode = 4;  // sfere-add
  marble.stage1Texture = 4;

  Material& gold = NamedMaterial(state, 4, "gold");
  SetColor(gold.diffuse, 1.0f, 0.75f, 0.25f);
  SetColor(gold.specular, 1.0f, 0.875f, 0.5f);
  SetColor(gold.ambient, 0.25f, 0.1875f, 0.0625f);
  gold.power = 80;
  gold.stage2Mode = 7;  // add
  gold.stage2Texture = 7;

  Material& glow = NamedMaterial(state, 5, "glow");
  SetColor(glow.diffuse, 0.5f, 0.75f, 1.0f);
  glow.power = 10;
  glow.map = 8;
  glow.depth = 12;
  glow.stage1Mode = 10;  // displace
  glow.stage1Texture = 8;
  glow.stage2Mode = 3;  // n-mod
  glow.stage2Texture = 5;

  Material& lamp = NamedMaterial(state, 6, "warm lamp");
  SetColor(lamp.diffuse, 1.0f, 0.5f, 0.25f);
  SetColor(lamp.specular, 0.5f, 0.25f, 0.125f);
}

SceneObject MakeObject(uint8_t type, int x, int y, int z, int size, uint8_t material,
                       uint8_t texture) {
  SceneObject o;
  o.type = type;
  o.posX = static_cast<int16_t>(x);
  o.posY = static_cast<int16_t>(y);
  o.posZ = static_cast<int16_t>(z);
  o.sizeX = o.sizeY = o.sizeZ = static_cast<int16_t>(size);
  o.gridColumns = o.gridRows = 32;
  o.repeatU = o.repeatV = 1;
  o.material = material;
  o.texture = texture;
  return o;
}

void AddModifier(ModifierStack& stack, uint8_t type, int p0, int p1, int p2, int p3, int p4) {
  Modifier& m = stack.entries[stack.count++];
  m.type = type;
  m.p = {static_cast<int16_t>(p0), static_cast<int16_t>(p1), static_cast<int16_t>(p2),
         static_cast<int16_t>(p3), static_cast<int16_t>(p4)};
}

int Add(Scene& scene, const SceneObject& o) {
  const int k = scene.objectCount++;
  scene.objects[k] = o;
  scene.stacks[k] = ModifierStack{};
  scene.clones[k] = CloneSettings{};
  return k;
}

void BuildScenes(ProjectState& state) {
  SceneStore& sc = state.scenes;
  Scene& main = sc.scenes[0];
  main.objectCount = 0;

  Add(main, MakeObject(kObjSun, -256, -512, 320, 64, 1, 0));
  Add(main, MakeObject(kObjLamp, 192, -160, 128, 64, 6, 0));

  SceneObject land = MakeObject(kObjLandscape, 0, 96, -64, 768, 2, 0);
  land.sizeY = 64;
  land.gridColumns = land.gridRows = 64;
  land.repeatU = land.repeatV = 4;
  Add(main, land);

  // A ring of eight marble spheres around the centre: the source and seven generated copies.
  const int ringSource = Add(main, MakeObject(kObjSphere, 160, -24, -64, 28, 3, 3));
  AddModifier(main.stacks[ringSource], 0, 0, 0, 0, 64, 12);  // breath/exhalation
  main.clones[ringSource] = CloneSettings{0, 7, 0, 0};       // rotate xz
  for (int k = 0; k < 7; ++k) Add(main, main.objects[ringSource]);

  // A control group: a marker turning three followers.
  const int marker = Add(main, MakeObject(kObjMarker, 0, -48, -64, 16, 0, 0));
  AddModifier(main.stacks[marker], 12, 0, 0, 0, 0, 24);  // gl.rotate y
  const uint8_t followers[] = {kObjCube, kObjCylinder, kObjTank};
  for (int i = 0; i < 3; ++i) {
    SceneObject f = MakeObject(followers[i], -48 + 48 * i, -48, -64, 20, 4, 7);
    f.ctrlObject = static_cast<uint8_t>(marker);
    f.ctrlMode = 1;
    const int k = Add(main, f);
    AddModifier(main.stacks[k], 2 + i, 0, 0, 0, 48, 16);  // twist x, y, z
  }

  const int torus = Add(main, MakeObject(kObjTorus, 0, -96, -64, 48, 5, 5));
  AddModifier(main.stacks[torus], 37, 0, 0, 0, 8, 6);   // gl.waves
  AddModifier(main.stacks[torus], 47, 0, 0, 0, 4, 10);  // t.waves

  const int tube = Add(main, MakeObject(kObjTubeLoft, -224, 0, -160, 40, 0, 0));
  AddModifier(main.stacks[tube], 29, 0, 0, 0, 64, 20);  // bend x

  Add(main, MakeObject(kObjLandscapeOnSphere, 224, -64, -192, 40, 3, 5));
  SceneObject flat = MakeObject(kObjFlat, 0, -32, -320, 160, 0, 6);
  flat.blend = 1;
  Add(main, flat);
  Add(main, MakeObject(kObjTube, -160, -40, 64, 24, 4, 9));
  Add(main, MakeObject(kObjFog, 0, 0, 0, 0, 0, 0));

  // A second scene with a sky dome, drawn over the first through a "render scene" object.
  Scene& sky = sc.scenes[1];
  sky.objectCount = 0;
  SceneObject dome = MakeObject(kObjDome, 0, 0, 0, 1200, 0, 4);
  dome.normalMode = 1;
  Add(sky, dome);
  SceneObject pass0 = MakeObject(kObjRenderScene, 0, 0, 0, 0, 0, 0);
  pass0.posY = 255;
  Add(sky, pass0);
  sc.sceneCount = 2;
  sc.currentScene = 0;
}

void BuildCameras(ProjectState& state) {
  CameraStore& c = state.cameras;
  c.stored[1] = CameraSlot{0, -32, -64, 0, -120, 260, 0, 1};
  c.stored[2] = CameraSlot{0, -24, -64, 180, -90, 200, 0.05, 1.5};
  c.stored[3] = CameraSlot{160, -24, -64, 120, -40, 40, 0, 2};
  c.stored[4] = CameraSlot{0, 0, -64, -60, -200, 240, -0.1, 1};
}

NewTrackCommand Command(uint8_t number, int durationMs, std::initializer_list<uint8_t> params) {
  NewTrackCommand c;
  c.command = number;
  c.durationSeconds = static_cast<uint8_t>(durationMs / 1000);
  c.durationMs = static_cast<uint16_t>(durationMs % 1000);
  int k = 0;
  for (uint8_t p : params) c.p[k++] = p;
  return c;
}

void AddEntry(TrackStore& t, int ms, const char* comment,
              std::initializer_list<NewTrackCommand> commands) {
  NewTrackEntry& e = t.entries[t.newCount++];
  e.minutes = static_cast<uint8_t>(ms / 60000);
  e.seconds = static_cast<uint8_t>(ms / 1000 % 60);
  e.ms = static_cast<uint16_t>(ms % 1000);
  for (const NewTrackCommand& c : commands) e.commands[e.commandCount++] = c;
  CopyToField(comment, e.comment.data(), e.comment.size());
}

void BuildTimeline(ProjectState& state) {
  TrackStore& t = state.tracks;
  t.style = 1;
  AddEntry(t, 0, "start on the ring", {Command(0, 0, {0}), Command(1, 0, {1})});
  AddEntry(t, 1500, "glide in", {Command(2, 4000, {1, 2, 0, 0})});
  AddEntry(t, 5500, "marble turns gold", {Command(3, 3000, {3, 4, 1})});
  AddEntry(t, 6000, "close to the spheres", {Command(2, 3500, {2, 3, 1, 0})});
  AddEntry(t, 9500, "wide view", {Command(1, 0, {4}), Command(6, 0, {0, 2, 1})});
  // The old-style track holds the same opening, for players that run it.
  t.rows[0] = OldTrackRow{1, {0, 0, 0, 0}};
  t.rows[1] = OldTrackRow{2, {1, 0, 0, 0}};
  t.rows[6] = OldTrackRow{3, {1, 0, 0, 1}};
  t.rows[22] = OldTrackRow{3, {2, 0, 0, 0}};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quob-make-demo-pack OUT.psc\n");
    return 2;
  }
  auto state = CreateProjectState();
  BuildTextures(*state);
  BuildMaterials(*state);
  BuildScenes(*state);
  BuildCameras(*state);
  BuildTimeline(*state);
  const FileResult r = SavePackTo(*state, argv[1]);
  if (!r.ok) {
    std::fprintf(stderr, "quob-make-demo-pack: %s\n", r.error.c_str());
    return 1;
  }
  return 0;
}
