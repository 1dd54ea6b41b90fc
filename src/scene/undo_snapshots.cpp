#include "scene/undo_snapshots.h"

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

}  // namespace

void PrepareUndo(ProjectState& state) {
  std::string error;
  state.undo.folder = PrepareUndoFolder(&error);
  state.undo.counter = 0;
}

void TakeUndoSnapshot(ProjectState& state) {
  if (state.undo.folder.empty()) return;
  const int number = state.undo.counter + 1;
  // The snapshot holds what the user made; an undo then brings back no generated clone copy
  // that a later save would take for the user's own objects.
  std::string text;
  {
    const CloneResetScope reset(state);
    text = WriteGeometryText(state.scenes);
  }
  if (!WriteFileAtomically(SnapshotPath(state, number), text).ok) return;
  state.undo.counter = number;
}

void RestartUndo(ProjectState& state) {
  state.undo.counter = 0;
  TakeUndoSnapshot(state);
}

bool UndoGeometry(ProjectState& state) {
  if (state.undo.folder.empty() || state.undo.counter <= 1) return false;
  SceneStore& sc = state.scenes;
  const uint8_t scene = sc.currentScene;
  uint8_t* buffer = state.buffers.fileBuffer.data();
  for (int number = state.undo.counter - 1; number >= 1; --number) {
    size_t size = 0;
    if (!ReadWholeFile(SnapshotPath(state, number), buffer, kFileBufferBytes, &size).ok) continue;
    const std::string_view text(reinterpret_cast<const char*>(buffer), size);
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
