/*
 * Works out a menu entry's state on demand from the project state, the bound commands and the
 * existing windows. The id is matched against the View commands, then the window table, then the
 * scene range; an id outside all three keeps only the bound-handler result.
 */
#include "app/menu_state.h"

namespace quob {

MenuEntryState MenuEntry(const ProjectState& state, const CommandScopes& commands,
                         const LayoutHost& windows, int32_t id) {
  MenuEntryState e;
  e.enabled = commands.IsBound(Window::kMain, id);
  const WindowLayout& layout = state.layout;
  const int32_t autofocusOff = state.flags.autofocusOff;
  switch (id) {
    case kCmdOpenedWindows:
      e.checked = layout.openedMode == 1;
      return e;
    case kCmdZoomedWindows:
      e.checked = layout.openedMode != 1;
      return e;
    case kCmdResetWindowsAutofocus:
      e.checked = autofocusOff != 0;
      return e;
    case kCmdSetWindowsAutofocus:
      e.checked = autofocusOff == 0;
      return e;
    case kCmdTextureMaterialAutofocus:
      e.checked = layout.textureMaterialAutofocus != 0;
      return e;
    default:
      break;
  }
  if (const WindowRow* row = RowWithToggle(id)) {
    const bool exists = windows.Exists(row->window);
    e.enabled = exists;
    // Every row with a toggle command has a hidden byte, so the index cannot be -1 here.
    e.checked = exists && layout.hidden[size_t(row->hiddenByte)] == 0;
    return e;
  }
  const int scene = id - kCmdSelectScene0;
  if (scene >= 0 && scene < kSceneCapacity) {
    e.enabled = scene < state.scenes.sceneCount;
    e.checked = scene == state.scenes.currentScene;
  }
  return e;
}

}  // namespace quob
