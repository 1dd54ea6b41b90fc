#pragma once

#include <filesystem>

namespace quob {

class WindowRegistry;

// The editor's start-up once the state, its services and the view windows exist
// (CreateViewWindows), in the order of the original program: the main window (maximised), the
// texture view and the 3D view below its menu bar, the device on the 3D view, the default font, the
// undo folder with its first snapshot, the tool windows in their order, layout scheme 1, the
// tracker's refresh. False when the 3D view has no device; the user has then been told ("Direct3D9
// init error").
bool OpenEditorWindows(WindowRegistry& windows);

// The last steps: the pack named on the command line (none when empty) opened as recent entry
// 1, the material editor, modifiers and objects windows refreshed, the keyboard focus on the 3D
// view.
void OpenStartupPack(WindowRegistry& windows, const std::filesystem::path& pack);

}  // namespace quob
