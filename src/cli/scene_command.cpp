// quobrastine-cli scene ...: scenes drawn as the 3D view draws them.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/command_groups.h"
#include "cli/headless_renderer.h"
#include "cli/simulated_play.h"
#include "platform/png_image.h"
#include "render/frame.h"
#include "scene/scene_access.h"

namespace quob::cli {

namespace {

// Draws one frame of a pack's scene into a PNG. RunScene hands the arguments to RunRender, which
// parses them into these options, makes a headless state and a renderer, and loads the pack
// through that renderer. Scene, camera and view settings are overridden only after the load, on
// top of what the pack brought. The frame then comes either from a simulated play advanced to a
// given moment or from an animation frozen at a given time, and both ways end in Redraw and
// WriteBackBuffer.
struct RenderOptions {
  int scene = -1;   // -1: the pack's current scene
  int camera = -1;  // -1: the pack's current camera (stored camera 0)
  double time = 0;
  bool timeGiven = false;
  bool presentation = false;
  bool quad = false;
  double playMs = -1;  // -1: no play
  double fps = 60;
  bool withMusic = false;
};

// Takes the options out of args one by one, so that only the two paths remain for RunRender to
// count. It stops at the first bad option. The variable found is reused, so each result must be
// used or saved before the next TakeOption call.
int ParseRenderOptions(Args& args, RenderOptions* o) {
  std::string_view text;
  bool found = false;
  if (!TakeOption(args, "--scene", &text, &found, kSceneGroup)) return kExitUsage;
  // Only the lower bound can be checked here; RunRender compares the number with the scene count
  // once the pack is loaded.
  if (found && (!ParseInt(text, &o->scene) || o->scene < 0)) {
    return UsageError(kSceneGroup, "--scene needs a scene number 0 or more");
  }
  if (!TakeOption(args, "--camera", &text, &found, kSceneGroup)) return kExitUsage;
  // This is the only range check for the camera number, which RunRender later uses directly as an
  // index into the stored cameras.
  if (found && (!ParseInt(text, &o->camera) || o->camera < 0 || o->camera > 254)) {
    return UsageError(kSceneGroup, "--camera needs a stored camera number 0..254");
  }
  if (!TakeOption(args, "--time", &text, &found, kSceneGroup)) return kExitUsage;
  if (found && !ParseDouble(text, &o->time)) {
    return UsageError(kSceneGroup, "--time needs a number (animation time units)");
  }
  // A time of 0 equals the default, so the value alone could not show that --time was given
  // together with --play.
  o->timeGiven = found;
  if (!TakeOption(args, "--play", &text, &found, kSceneGroup)) return kExitUsage;
  // The range is written as a negated "inside" test so that a NaN, for which every comparison is
  // false, is refused too. Zero is allowed and asks for the frame at the very start of the play.
  if (found && (!ParseDouble(text, &o->playMs) || !(o->playMs >= 0 && o->playMs < 3.6e6))) {
    return UsageError(kSceneGroup, "--play needs the milliseconds after play, 0 or more");
  }
  // Saved because the next TakeOption call overwrites found, and two later checks still need to
  // know about --play.
  const bool playing = found;
  if (!TakeOption(args, "--fps", &text, &found, kSceneGroup)) return kExitUsage;
  if (found && (!ParseDouble(text, &o->fps) || !(o->fps >= 1 && o->fps <= 1000))) {
    return UsageError(kSceneGroup, "--fps needs a frame rate from 1 to 1000");
  }
  if (found && !playing) return UsageError(kSceneGroup, "--fps goes with --play");
  o->withMusic = TakeFlag(args, "--with-music");
  if (o->withMusic && !playing) return UsageError(kSceneGroup, "--with-music goes with --play");
  if (playing && o->timeGiven) {
    return UsageError(kSceneGroup, "--time and --play exclude each other (a play runs the clock)");
  }
  o->presentation = TakeFlag(args, "--presentation");
  o->quad = TakeFlag(args, "--quad");
  return kExitOk;
}

// The 3D view's picture as a PNG.
int WriteBackBuffer(HeadlessRenderer& renderer, std::string_view out) {
  const std::vector<uint8_t> rgba = renderer.BackBufferRgba();
  const FileResult w =
      WritePngRgba(std::filesystem::path(out), kBackBufferWidth, kBackBufferHeight, rgba.data());
  if (!w.ok) return Fail(kExitFailure, w.error);
  return kExitOk;
}

// Loads IN.psc as "Load pack" does (textures regenerated, effect files of its folder loaded),
// draws one frame of a scene and writes the back buffer to OUT.png.
int RunRender(Args args) {
  RenderOptions o;
  if (const int code = ParseRenderOptions(args, &o); code != kExitOk) return code;
  if (args.size() != 2) return UsageError(kSceneGroup, "scene render needs IN.psc and OUT.png");
  const std::string_view in = args[0], out = args[1];
  // Checked before the device is made and the pack is loaded, so a wrong ending is reported at
  // once.
  if (!EndsWith(out, ".png")) return UsageError(kSceneGroup, "OUT must end in .png");

  StderrDialogs dialogs;
  auto state = CreateHeadlessState(dialogs);
  std::string error;
  auto renderer = HeadlessRenderer::Create(*state, &error);
  if (!renderer) return Fail(kExitFailure, "no OpenGL 3.3 device to draw with: " + error);
  const FileResult loaded = renderer->LoadPack(std::filesystem::path(in));
  if (!loaded.ok) return Fail(kExitFailure, loaded.error);

  SceneStore& scenes = state->scenes;
  // A negative number means the option was not given and keeps the pack's scene. With 3 scenes, 0
  // to 2 are accepted and 3 fails.
  if (o.scene >= 0) {
    if (o.scene >= scenes.sceneCount) {
      return Fail(kExitFailure, "the pack has no scene " + std::to_string(o.scene) + " (it holds " +
                                    std::to_string(scenes.sceneCount) + ")");
    }
    scenes.currentScene = uint8_t(o.scene);
  }
  // The slot number and the current camera are separate fields. Setting the slot alone would leave
  // the current camera with the values it had after the load.
  if (o.camera >= 0) {
    state->cameras.currentSlot = o.camera;
    state->cameras.current = state->cameras.stored[size_t(o.camera)];
  }
  state->render.presentationMode = o.presentation ? 1 : 0;
  state->render.quadView = o.quad ? 1 : 0;

  if (o.playMs >= 0) {
    // The frames before are stepped as the editor would draw them; then the frame at MS.
    SimulatedPlay play(*state, o.withMusic ? PlayMode::kPlayWithMusic : PlayMode::kPlay);
    play.RunUpTo(o.playMs, o.fps);
    if (Interrupted()) return kExitInterrupted;  // the frame at MS was not reached
    // RunUpTo only sets the clock to the requested moment without stepping that frame, so this
    // call does it. With --play 50 at 60 fps, frames are stepped at 0, 16.7 and 33.3 ms, and the
    // one at 50 ms is drawn here.
    Redraw(*state, renderer->device());
    return WriteBackBuffer(*renderer, out);
  }
  state->render.animationTime = o.time;
  // Freezing keeps the drawn frame at the time set above instead of letting a clock move it.
  state->render.animationFrozen = 1;
  Redraw(*state, renderer->device());
  return WriteBackBuffer(*renderer, out);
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
    "                                              [--play MS [--fps N] [--with-music]]\n"
    "      Loads the pack as \"Load pack\" does (textures regenerated, the effect files of its\n"
    "      folder loaded) and writes one frame of the 800 x 600 3D view as a PNG: the pack's\n"
    "      current scene (or scene S) through its current camera (or stored camera C), with\n"
    "      the animation frozen at time T (0 unless given; one unit is about 326 ms).\n"
    "      --presentation draws as presentation mode does (no lights' meshes, editing aids or\n"
    "      frame rate); --quad draws the four-view layout. Needs OpenGL 3.3 (Mesa's software\n"
    "      renderer will do).\n"
    "      --play MS: the frame the 3D view shows MS milliseconds after \"play\" (or \"play with\n"
    "      music\" with --with-music, which starts the old-style track at row 0), the timeline\n"
    "      stepped frame by frame at N frames a second (60 unless given) on a simulated clock;\n"
    "      the animation runs with that clock.\n",
    RunScene};

}  // namespace quob::cli
