// quobrastine-cli texture ...: texture programs.

#include <algorithm>
#include <string>

#include "cli/command_groups.h"
#include "cli/headless_renderer.h"
#include "texture/stages.h"
#include "texture/texture_text.h"

namespace quob::cli {

namespace {

// Renders a texture program to a picture file. RunTexture passes the arguments after the command
// word to RunRender, which checks them all before it reads anything. The text is parsed once just
// to learn whether a graphics device is needed, and then loaded into the state, which leaves the
// stages to choose from. The chosen stage is written as PNG or as raw bytes, depending on the
// ending of the output path.
int RunRender(Args args);

int RunTexture(const Args& args) {
  if (args.empty()) return UsageError(kTextureGroup, "missing texture command");
  if (args[0] == "render") return RunRender(Args(args.begin() + 1, args.end()));
  return UsageError(kTextureGroup, "unknown texture command \"" + std::string(args[0]) + "\"");
}

// Loads IN.ptx as "Load texture" does and writes the picture the texture view then shows (the
// last stage), or stage N.
int RunRender(Args args) {
  std::string_view stageText;
  bool hasStage = false;
  if (!TakeOption(args, "--stage", &stageText, &hasStage, kTextureGroup)) return kExitUsage;
  if (args.size() != 2) return UsageError(kTextureGroup, "texture render needs IN.ptx and OUT");
  const std::string_view in = args[0];
  const std::string_view out = args[1];
  const bool png = EndsWith(out, ".png");
  if (!png && !EndsWith(out, ".bgra")) {
    return UsageError(kTextureGroup, "OUT must end in .png or .bgra");
  }
  // -1 stands for "not given". The upper bound is known only after the program has been loaded, so
  // it is checked further down.
  int stage = -1;
  if (hasStage && (!ParseInt(stageText, &stage) || stage < 0)) {
    return UsageError(kTextureGroup, "--stage needs a stage number 0 or more");
  }

  StderrDialogs dialogs;
  auto state = CreateHeadlessState(dialogs);
  std::string_view text;
  if (!ReadInputFile(*state, in, &text)) return kExitFailure;
  // RenderScene steps capture a frame of the scene as `pack textures` does, on the headless
  // device; without one the picture would silently be wrong.
  ParsedTexture parsed;
  // Declared outside the condition so that the device is still there when LoadTextureText runs the
  // steps. It stays null for programs that do not need one.
  std::unique_ptr<HeadlessRenderer> renderer;
  // A parse failure is not reported here: the condition is then false, and the load below returns
  // the error to print.
  if (ParseTextureText(state->textures.table, text, parsed).ok &&
      std::any_of(parsed.steps.begin(), parsed.steps.end(),
                  [](const TextureCommand& c) { return c.command == kRowRenderScene; })) {
    std::string noDevice;
    renderer = HeadlessRenderer::Create(*state, &noDevice);
    if (!renderer) {
      return Fail(kExitFailure, std::string(in) +
                                    ": the program has RenderScene steps, which need an OpenGL "
                                    "3.3 device, and none can be made (" +
                                    noDevice + ")");
    }
  }
  const TextureTextResult r = LoadTextureText(*state, text, "\"" + std::string(in) + "\"");
  if (!r.ok) return Fail(kExitFailure, std::string(in) + ": " + r.error);
  // Warnings are printed with the result of Fail dropped, so they do not stop the picture from
  // being written.
  for (const std::string& w : r.warnings) Fail(kExitOk, std::string(in) + ": " + w);

  if (Interrupted()) return kExitInterrupted;
  const TextureStore& t = state->textures;

  // The last stage counts as valid: with currentStage 4, stage 4 is written and stage 5 is
  // refused.
  if (stage < 0) stage = t.viewStage;
  if (stage > t.currentStage) {
    return Fail(kExitFailure, "stage " + std::to_string(stage) +
                                  " is outside the program's stages 0.." +
                                  std::to_string(t.currentStage));
  }
  const FileResult w =
      WritePictureFile(std::filesystem::path(out), StagePointer(*state, stage), t.textureSize, png);
  if (!w.ok) return Fail(kExitFailure, w.error);
  return kExitOk;
}

}  // namespace

const CommandGroup kTextureGroup = {
    "texture", "texture programs (.ptx)",
    "  quobrastine-cli texture render IN.ptx OUT.png|OUT.bgra [--stage N]\n"
    "      Loads the texture program as the editor's \"Load texture\" does and writes the picture\n"
    "      the texture view then shows, or stage N: a PNG (highest row at the top, alpha kept)\n"
    "      or the raw picture (S x S x 4 bytes blue, green, red, alpha, bottom row first).\n",
    RunTexture};

}  // namespace quob::cli
