#include "scene/undo_snapshots.h"

#include <fstream>
#include <string>

#include "platform/desktop/undo_folder.h"
#include "platform/file_io.h"
#include "scene/clone_expansion.h"
#include "scene/geometry_text.h"

namespace quob {

namespace {

std::filesystem::path SnapshotPath(const ProjectState& state, int number) {
  return state.undo.folder / std::to_string(number);
}

// The geometry text of what the user made: a snapshot then brings back no generated clone copy
// that a later save would take for the user's own objects.
std::string SnapshotText(ProjectState& state) {
  const CloneResetScope reset(state);
  return WriteGeometryText(state.scenes);
}

// Whether the newest snapshot holds exactly `text`.
bool NewestHolds(const ProjectState& state, std::string_view text) {
  if (state.undo.counter < 1) return false;
  const std::filesystem::path path = SnapshotPath(state, state.undo.counter);
  std::error_code error;
  if (std::filesystem::file_size(path, error) != text.size() || error) return false;
  std::ifstream in(path, std::ios::binary);
  std::string held(text.size(), '\0');
  return in.read(held.data(), std::streamsize(held.size())) && held == text;
}

}  // namespace

void PrepareUndo(ProjectState& state) {
  std::string error;
  state.undo.folder = PrepareUndoFolder(&error);
  state.undo.counter = 0;
}

void TakeUndoSnapshot(ProjectState& state) {
  if (state.undo.folder.empty()) return;
  const int number = state.undo.counter + 1;
  const std::string text = SnapshotText(state);
  // Edits take a snapshot before and after themselves; one that holds what the newest holds
  // already would only be a step back that changes nothing.
  if (NewestHolds(state, text)) return;
  if (!WriteFileAtomically(SnapshotPath(state, number), text).ok) return;
  state.undo.counter = number;
}

void RestartUndo(ProjectState& state) {
  state.undo.counter = 0;
  TakeUndoSnapshot(state);
}

bool UndoGeometry(ProjectState& state) {
  if (state.undo.folder.empty() || state.undo.counter < 1) return false;
  SceneStore& sc = state.scenes;
  const uint8_t scene = sc.currentScene;
  uint8_t* buffer = state.buffers.fileBuffer.data();
  // Several snapshots in a row can hold the same geometry (an edit that takes one before and one
  // after it, a click that moved nothing); every undo goes back to the newest one that differs
  // from what is shown, so no Backspace seems to do nothing. The newest snapshot itself is that
  // one when an edit that takes its snapshot only beforehand (a size edit) came since.
  const std::string shown = SnapshotText(state);
  for (int number = state.undo.counter; number >= 1; --number) {
    size_t size = 0;
    if (!ReadWholeFile(SnapshotPath(state, number), buffer, kFileBufferBytes, &size).ok) continue;
    const std::string_view text(reinterpret_cast<const char*>(buffer), size);
    if (text == shown) continue;
    if (!LoadGeometryText(state, text).ok) continue;
    state.undo.counter = number;
    sc.currentScene = scene < sc.sceneCount ? scene : 0;
    Scene& current = sc.scenes[sc.currentScene];
    if (current.currentObject >= current.objectCount) {
      current.currentObject = current.objectCount > 0 ? current.objectCount - 1 : 0;
    }
    const int modifiers = current.stacks[current.currentObject].count;
    if (sc.currentModifier >= modifiers) sc.currentModifier = modifiers - 1;
    state.services.frontend->Refresh(Window::kObjects);
    state.services.frontend->Refresh(Window::kModifiers);
    return true;
  }
  return false;
}

}  // namespace quob
