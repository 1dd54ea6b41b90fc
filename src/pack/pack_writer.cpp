/*
 * Builds the bytes of a pack by appending marker-led sections in a fixed order, from the font name
 * to the timeline, and compares or stores the result. Saving, the unsaved-changes test and the
 * remembered baseline all go through PackBytesAsSaved, so they compare bytes made the same way.
 * Texture records are written through the store's current slot, which is why even the comparison
 * needs a changeable state.
 */
#include "pack/pack_writer.h"

#include "material/material_text.h"
#include "pack/pack_format.h"
#include "platform/c_text.h"
#include "render/camera_text.h"
#include "scene/clone_expansion.h"
#include "scene/geometry_text.h"
#include "texture/program_editing.h"
#include "texture/texture_text.h"
#include "timeline/track_forms.h"

namespace quob {

std::string PackWindowTitle(const std::string& packPath) {
  return std::string(kTitlePrefix) + packPath;
}

std::string WritePackBytes(ProjectState& state) {
  std::string out;
  out += kFontMarker;
  out += '[';
  out += FieldText(state.font.fileName);
  out += "]\n";

  out += kGeometryMarker;
  out += "_\n";
  out += WriteGeometryText(state.scenes);

  out += kMaterialsMarker;
  out += "_\n";
  for (int m = 0; m < kPackMaterialCount; ++m) out += WriteMaterialLine(state.materials.records[m]);

  out += kRenderSettingsMarker;
  out += "_\n";
  out += WriteCameraText(state.cameras);

  out += kTextureDataMarker;
  out += "_\n";
  TextureStore& t = state.textures;
  const int current = t.currentTexture;
  SelectTextureSlot(state, current);  // commits the working size and stage count
  for (int s = 0; s < kPackTexturesWritten; ++s) {
    // WriteTextureText takes no slot number, so each slot is made current before its stage count
    // and record are written.
    SelectTextureSlot(state, s);
    AppendNumberComma(out, ProgramStageCount(t));
    out += WriteTextureText(state);
  }
  SelectTextureSlot(state, current);

  AppendTrackSection(state.tracks, out);
  return out;
}

std::string PackBytesAsSaved(ProjectState& state) {
  // The reset lasts until this object is destroyed, after the returned bytes are built.
  const CloneResetScope reset(state);
  return WritePackBytes(state);
}

bool PackDiffersFromSaved(ProjectState& state) {
  // Nothing loaded or saved yet: the start-up project is what the pack is compared with.
  if (state.pack.savedBytes.empty()) {
    state.pack.savedBytes = PackBytesAsSaved(*CreateProjectState());
  }
  TextureStore& t = state.textures;
  const TextureSlot& slot = t.slots[size_t(t.currentTexture)];
  // Taken before the writing, whose commit in SelectTextureSlot overwrites both values.
  const int32_t storedSize = slot.storedSize, stageCount = slot.stageCount;
  const bool differs = PackBytesAsSaved(state) != state.pack.savedBytes;
  TextureSlot& again = t.slots[size_t(t.currentTexture)];
  again.storedSize = storedSize;
  again.stageCount = stageCount;
  return differs;
}

void RememberSavedPack(ProjectState& state) {
  state.pack.savedBytes = PackBytesAsSaved(state);
}

FileResult SavePackTo(ProjectState& state, const std::filesystem::path& path) {
  std::string bytes = PackBytesAsSaved(state);
  FileResult r = WriteFileAtomically(path, bytes);
  if (!r.ok) return r;
  // Reached only after the write succeeded; the bytes are moved because nothing below reads them.
  state.pack.savedBytes = std::move(bytes);
  state.pack.packPath = path.string();
  state.pack.packHasName = true;
  state.services.frontend->SetWindowTitle(Window::kMain, PackWindowTitle(state.pack.packPath));
  return r;
}

}  // namespace quob
