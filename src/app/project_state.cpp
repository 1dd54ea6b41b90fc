#include "app/project_state.h"

#include <cstring>

namespace quob {

void* ProjectState::operator new(size_t bytes) {
  return AllocateInHugePages(bytes);
}

void ProjectState::operator delete(void* p) {
  FreeHugePages(p);
}

std::unique_ptr<ProjectState> CreateProjectState(ProgramFolder programFolder) {
  auto state = std::make_unique<ProjectState>();
  state->programFolder = std::move(programFolder);
  ApplyStartupDefaults(*state);
  return state;
}

void ApplyStartupDefaults(ProjectState& s) {
  // Textures: every slot an empty 32 x 32 program of type normal. Slot 254 gets the same
  // defaults, so that selecting it in the editor gives a usable empty slot.
  TextureStore& t = s.textures;
  // The working table as built; the editor's slider moves change its defaults.
  t.table = t.factory;
  for (TextureSlot& slot : t.slots) {
    slot.type = kTextureNormal;
    slot.storedSize = 32;
    slot.stageCount = 1;
    slot.name.fill(0);
  }
  t.currentTexture = 0;
  t.textureSize = 32;
  t.currentStage = 1;
  t.viewStage = 1;
  t.animationLock = 1;
  t.animation = AnimationSettings{};

  // Scenes: one scene holding one sphere.
  SceneStore& sc = s.scenes;
  sc.sceneCount = 1;
  sc.currentScene = 0;
  Scene& scene0 = sc.scenes[0];
  scene0.objectCount = 1;
  scene0.currentObject = 0;
  SetFirstSceneObject(scene0.objects[0]);
  // The modifiers window starts with an empty stack whose first slot holds a plain entry.
  ModifierStack& stack = scene0.stacks[0];
  stack.count = 0;
  stack.entries[0] = Modifier{};
  stack.entries[0].p[3] = 100;
  sc.currentModifier = 0;
  s.cloneCopies.ForgetAll();

  // Materials: power 255 everywhere; materials 0..254 use texture 1 as their map.
  for (int m = 0; m < kMaterialCount; ++m) {
    Material& mat = s.materials.records[m];
    mat = Material{};
    mat.power = 255.0f;
    mat.map = m < kMaterialCount - 1 ? 1 : 0;
  }
  s.materials.current = 0;

  // Cameras: the start-up camera, copied into stored slots 0..254.
  s.cameras.current = CameraSlot{};
  for (int i = 0; i < kFrameSaveCamera; ++i) s.cameras.stored[i] = s.cameras.current;
  s.cameras.currentSlot = 0;
  s.cameras.viewAngle = 0;

  s.render = RenderSettings{};

  // Timeline: empty tracks, new style.
  s.tracks = TrackStore{};

  // Samples: every program empty and one second long.
  for (SampleProgram& prog : s.samples.programs) {
    prog.stepCount = 0;
    prog.length = kSampleRate;
  }
  s.samples.currentSample = 0;
  s.samples.currentStep = 0;

  // Font: the default font file's name; the bitmap is read by LoadFontBitmap.
  s.font = FontState{};
  std::strcpy(s.font.fileName.data(), "micra.wbmp");

  s.flags = AppFlags{};
  s.layout = WindowLayout{};
}

}  // namespace quob
