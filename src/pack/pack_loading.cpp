/*
 * Replaces the open project with a pack in two phases. ParsePack first builds everything in a
 * separate PackContents, so a refused pack returns before any store is touched. LoadPackFrom then
 * stops playback, moves the staged parts into the state, loads the effects and regenerates the
 * textures, and restarts the undo once the stores are final. Problems that do not stop the load
 * collect in the warnings and are shown at the end.
 */
#include "pack/pack_loading.h"

#include "pack/pack_format.h"
#include "pack/pack_reader.h"
#include "pack/pack_writer.h"
#include "platform/c_text.h"
#include "scene/geometry_text.h"
#include "scene/undo_snapshots.h"
#include "texture/font_loading.h"
#include "texture/program_editing.h"
#include "texture/slot_regeneration.h"
#include "texture/upload.h"
#include "timeline/player.h"

namespace quob {

namespace {

// A parsed texture goes through the working values of the current slot: the slot is selected, the
// steps are applied, and the resulting size and stage count are stored in its record.
void ApplyTextures(ProjectState& state, const PackContents& c) {
  TextureStore& t = state.textures;
  for (int s = 0; s < static_cast<int>(c.textures.size()); ++s) {
    SelectTextureSlot(state, s);
    t.currentStage = 1;
    ApplyParsedTexture(state, c.textures[s]);
    TextureSlot& slot = t.slots[s];
    slot.storedSize = t.textureSize;
    slot.stageCount = t.currentStage;
  }
}

// A pack may leave the current object of a scene beyond its new object count.
void KeepCurrentObjectsValid(SceneStore& scenes) {
  for (Scene& scene : scenes.scenes) {
    if (scene.currentObject >= scene.objectCount) {
      scene.currentObject = scene.objectCount > 0 ? scene.objectCount - 1 : 0;
    }
  }
}

void ShowWarnings(ProjectState& state, const std::vector<std::string>& warnings) {
  if (warnings.empty()) return;
  std::string text = "The pack was loaded, with these remarks:";
  for (const std::string& w : warnings) text += "\n" + w;
  state.services.dialogs->ShowMessage(text, "Load pack", MessageIcon::kWarning);
}

}  // namespace

void RegenerateLoadedTextures(ProjectState& state, const RegeneratedTexture& regenerated) {
  TextureStore& t = state.textures;
  Frontend& fe = *state.services.frontend;
  t.animationLock = 1;
  std::vector<int> slots;
  for (int s = 0; s < kPackTexturesRead; ++s) {
    // A stage count of 1 means there are no steps after the base record, so there is nothing to
    // compute.
    if (t.slots[s].stageCount > 1) slots.push_back(s);
  }
  const int total = int(slots.size());
  int done = 0;
  if (total > 0) fe.Progress("Regenerating textures", 0, total);
  // The callback runs once for each finished slot; with three slots the progress goes from 0 to 1,
  // 2 and 3 of 3.
  RegenerateSlots(state, slots, [&](int slot, const uint8_t* picture, int size) {
    if (regenerated) regenerated(slot, picture, size);
    fe.Progress("Regenerating textures", ++done, total);
    fe.RedrawIfShown();
  });
  const int last = slots.empty() ? 0 : slots.back();
  // Selecting is skipped when regeneration already left the last slot current. With no programs it
  // always runs, so that the working values follow slot 0.
  if (t.currentTexture != last || total == 0) SelectTextureSlot(state, last);
  fe.Refresh(Window::kTextureEditor);
  // The texture view shows the slot that stays current.
  UpdateTextureView(state);
  fe.RedrawIfShown();
}

FileResult LoadPackFrom(ProjectState& state, const std::filesystem::path& path, bool withTextures,
                        EffectLoader& effects, const RegeneratedTexture& regenerated) {
  size_t size = 0;
  uint8_t* buffer = state.buffers.fileBuffer.data();
  // `bytes` below is a view into this shared buffer, not a copy, so the buffer must stay untouched
  // until parsing and the copy to savedBytes are done.
  if (FileResult r = ReadWholeFile(path, buffer, kFileBufferBytes, &size); !r.ok) return r;
  const std::string_view bytes(reinterpret_cast<const char*>(buffer), size);
  PackContents c;
  PackReadOptions options;
  options.withTextures = withTextures;
  if (FileResult r = ParsePack(state, bytes, options, c); !r.ok) {
    return FileResult::Failure("The pack \"" + path.string() + "\" cannot be loaded. " + r.error);
  }
  // What the project is compared with for unsaved changes: the bytes as they were read (before
  // anything else uses FileBuffer).
  state.pack.savedBytes.assign(bytes);

  // A playing timeline would write its copies of the old project over the new one at "stop".
  StopPlaying(state);
  Frontend& fe = *state.services.frontend;
  TextureStore& t = state.textures;
  if (withTextures) {
    // Covers slots the pack has no record for as well; otherwise they would keep the old project's
    // programs.
    for (TextureSlot& slot : t.slots) slot.stageCount = 1;
    t.currentStage = 1;
  }
  state.pack.packPath = path.string();
  state.pack.packHasName = true;
  fe.SetWindowTitle(Window::kMain, PackWindowTitle(state.pack.packPath));

  // A font that fails to load becomes a remark, and the load goes on.
  if (FileResult f = LoadFontBitmap(state, c.fontName); !f.ok) c.warnings.push_back(f.error);

  state.scenes = *c.scenes;
  state.cloneCopies.ForgetAll();  // the loaded slots hold what the user made
  KeepCurrentObjectsValid(state.scenes);
  FinishGeometryLoad(state);
  for (int m = 0; m < kPackMaterialCount; ++m) state.materials.records[m] = c.materials->records[m];
  state.materials.current = 0;
  state.cameras = *c.cameras;
  if (withTextures) ApplyTextures(state, c);
  // A pack without a timeline block leaves the project's tracks as they are.
  if (c.tracks) state.tracks = *c.tracks;
  fe.Refresh(Window::kTracker);

  effects.LoadEffects(state, path.parent_path());
  if (withTextures) RegenerateLoadedTextures(state, regenerated);

  fe.Refresh(Window::kObjects);
  fe.Refresh(Window::kModifiers);
  fe.Refresh(Window::kMaterialEditor);
  RestartUndo(state);
  fe.Refresh(Window::kMain);
  const Scene& scene = state.scenes.scenes[state.scenes.currentScene];
  // Selects the last modifier of the current object: three entries give 2, and an empty stack
  // gives -1. The modifier window is refreshed again below because its first refresh came before
  // this choice.
  state.scenes.currentModifier = int32_t{scene.stacks[scene.currentObject].count} - 1;
  fe.Refresh(Window::kModifiers);

  if (c.unknownCommandLines > 0) state.services.dialogs->ShowMessage("unknown command", "error");
  ShowWarnings(state, c.warnings);
  return {};
}

}  // namespace quob
