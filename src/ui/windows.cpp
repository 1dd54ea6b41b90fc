#include "ui/windows.h"

#include "menu/pack_menu.h"
#include "ui/window_registry.h"

namespace quob {

namespace {

struct WindowFactory {
  Window window;
  CreatedWindow (*create)(WindowRegistry&);
};

// The windows that exist, in start-up order: the main window and the two views, then the tool
// windows. A new tool window adds its line here (its row in the window table and the
// declaration of its create function are there already).
constexpr WindowFactory kWindowFactories[] = {
    {Window::kMain, CreateMainWindow},
    {Window::kView3d, CreateView3dWindow},
    {Window::kTextureView, CreateTextureViewWindow},
    {Window::kTextureEditor, CreateTextureEditorWindow},
    {Window::kMaterialEditor, CreateMaterialEditorWindow},
    {Window::kObjects, CreateObjectsWindow},
    {Window::kModifiers, CreateModifiersWindow},
    {Window::kTracker, CreateTrackerWindow},
    {Window::kSampleGenerator, CreateSampleGeneratorWindow},
};

bool IsToolWindow(Window w) {
  return WindowIndex(w) >= WindowIndex(Window::kTextureEditor);
}

}  // namespace

bool CreateWindowOf(WindowRegistry& windows, Window w) {
  for (const WindowFactory& f : kWindowFactories) {
    if (f.window != w) continue;
    CreatedWindow created = f.create(windows);
    windows.Add(w, created.widget, std::move(created.refresh));
    return true;
  }
  return false;
}

void CreateViewWindows(WindowRegistry& windows) {
  for (const WindowFactory& f : kWindowFactories) {
    if (!IsToolWindow(f.window)) CreateWindowOf(windows, f.window);
  }
  RestoreRecentPacks(windows.state());
}

void CreateToolWindows(WindowRegistry& windows) {
  for (const WindowFactory& f : kWindowFactories) {
    if (!IsToolWindow(f.window)) continue;
    CreateWindowOf(windows, f.window);
    windows.Refresh(f.window);
    windows.Show(f.window);
  }
}

}  // namespace quob
