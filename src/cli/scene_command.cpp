// quobrastine-cli scene ...: scenes drawn as the 3D view draws them.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/command_groups.h"
#include "cli/headless_renderer.h"
#include "pack/pack_loading.h"
#include "platform/png_image.h"
#include "render/frame.h"
#include "scene/scene_access.h"

namespace quob::cli {

namespace {

bool ParseDouble(std::string_view text, double* value) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// Takes a flag without a value out of args.
bool TakeFlag(Args& args, std::string_view name) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != name) continue;
    args.erase(args.begin() + long(i));
    return true;
  }
  return false;
}

struct RenderOptions {
  int scene = -1;   // -1: the pack's current scene
  int camera = -1;  // -1: the pack's current camera (stored camera 0)
  double time = 0;
  bool presentation = false;
  bool quad = false;
};

int ParseRenderOptions(Args& args, RenderOptions* o) {
  std::string_view text;
  bool found = false;
  if (!TakeOption(args, "--scene", &text, &found, kSceneGroup)) return kExitUsage;
  if (found && (!ParseInt(text, &o->scene) || o->scene < 0)) {
    return UsageError(kSceneGroup, "--scene needs a scene number 0 or more");
  }
  if (!TakeOption(args, "--camera", &text, &found, kSceneGroup)) return kExitUsage;
  if (found && (!ParseInt(text, &o->camera) || o->camera < 0 || o->camera > 254)) {
    return UsageError(kSceneGroup, "--camera needs a stored camera number 0..254");
  }
  if (!TakeOption(args, "--time", &text, &found, kSceneGroup)) return kExitUsage;
  if (found && !ParseDouble(text, &o->time)) {
    return UsageError(kSceneGroup, "--time needs a number (animation time units)");
  }
  o->presentation = TakeFlag(args, "--presentation");
  o->quad = TakeFlag(args, "--quad");
  return kExitOk;
}

// Loads IN.psc as "Load pack" does (textures regenerated, effect files of its folder loaded),
// draws one frame of a scene and writes the back buffer to OUT.png.
int RunRender(Args args) {
  RenderOptions o;
  if (const int code = ParseRenderOptions(args, &o); code != kExitOk) return code;
  if (args.size() != 2) return UsageError(kSceneGroup, "scene render needs IN.psc and OUT.png");
  const std::string_view in = args[0], out = args[1];
  if (!EndsWith(out, ".png")) return UsageError(kSceneGroup, "OUT must end in .png");

  StderrDialogs dialogs;
  auto state = CreateHeadlessState(dialogs);
  std::string error;
  auto renderer = HeadlessRenderer::Create(*state, &error);
  if (!renderer) return Fail(kExitFailure, "no OpenGL 3.3 device to draw with: " + error);
  const FileResult loaded =
      LoadPackFrom(*state, std::filesystem::path(in), true, renderer->effects());
  if (!loaded.ok) return Fail(kExitFailure, loaded.error);

  SceneStore& scenes = state->scenes;
  if (o.scene >= 0) {
    if (o.scene >= scenes.sceneCount) {
      return Fail(kExitFailure, "the pack has no scene " + std::to_string(o.scene) + " (it holds " +
                                    std::to_string(scenes.sceneCount) + ")");
    }
    scenes.currentScene = uint8_t(o.scene);
  }
  if (o.camera >= 0) {
    state->cameras.currentSlot = o.camera;
    state->cameras.current = state->cameras.stored[size_t(o.camera)];
  }
  state->render.animationTime = o.time;
  state->render.animationFrozen = 1;
  state->render.presentationMode = o.presentation ? 1 : 0;
  state->render.quadView = o.quad ? 1 : 0;

  Redraw(*state, renderer->device());
  const std::vector<uint8_t> rgba = renderer->BackBufferRgba();
  const FileResult w =
      WritePngRgba(std::filesystem::path(out), kBackBufferWidth, kBackBufferHeight, rgba.data());
  if (!w.ok) return Fail(kExitFailure, w.error);
  return kExitOk;
}

int RunScene(const Args& args) {
  if (args.empty()) return UsageError(kSceneGroup, "missing scene command");
  if (args[0] == "render") return RunRender(Args(args.begin() + 1, args.end()));
  return UsageError(kSceneGroup, "unknown scene command \"" + std::string(args[0]) + "\"");
}

}  // namespace

const CommandGroup kSceneGroup = {
    "scene", "scenes of a pack drawn as the 3D view draws them",
    "  quobrastine-cli scene render IN.psc OUT.png [--scene S] [--camera C] [--time T]\n"
    "                                              [--presentation] [--quad]\n"
    "      Loads the pack as \"Load pack\" does (textures regenerated, the effect files of its\n"
    "      folder loaded) and writes one frame of the 800 x 600 3D view as a PNG: the pack's\n"
    "      current scene (or scene S) through its current camera (or stored camera C), with\n"
    "      the animation frozen at time T (0 unless given; one unit is about 326 ms).\n"
    "      --presentation draws as presentation mode does (no lights' meshes, editing aids or\n"
    "      frame rate); --quad draws the four-view layout. Needs OpenGL 3.3 (Mesa's software\n"
    "      renderer will do).\n",
    RunScene};

}  // namespace quob::cli
