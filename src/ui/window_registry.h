#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "app/command_scopes.h"
#include "app/layout_host.h"
#include "app/project_state.h"

namespace quob {

class MainWindow;
class WindowBehaviour;

// The editor's windows in one array indexed by Window, each with its refresh and the shared
// behaviour of its table row (WindowBehaviour), and the command scopes through which windows
// send one another commands. It is the layout schemes' host. Every window but the main window is
// owned by it (OwnByMainWindow), so the window manager keeps it above the main window; the
// registry deletes them, newest first, before the main window.
class WindowRegistry final : public LayoutHost {
 public:
  explicit WindowRegistry(ProjectState& state);
  ~WindowRegistry() override;
  WindowRegistry(const WindowRegistry&) = delete;
  WindowRegistry& operator=(const WindowRegistry&) = delete;

  // Takes `widget` as window `w`: installs the behaviour of its row, names its controls for
  // accessibility and remembers its size as the stored size. `refresh` re-reads the state into
  // its controls. The main window comes first; the others are made its owned windows here.
  void Add(Window w, QWidget* widget, std::function<void()> refresh);
  // Deletes window `w` and takes its handlers away.
  void Remove(Window w);
  // Deletes every window, the main window last.
  void Clear();

  QWidget* widget(Window w) const { return entries_[size_t(WindowIndex(w))].widget; }
  MainWindow* main() const;
  // The owner of the tool windows and dialogs.
  QWidget* owner() const { return widget(Window::kMain); }

  // Under a window manager, lets the shown windows get their frames (for at most a second), so
  // that their outer rectangles are known before a layout scheme places them.
  void WaitForFrames();

  // Runs the window's refresh, when the window exists.
  void Refresh(Window w);

  CommandScopes& commands() { return commands_; }
  const CommandScopes& commands() const { return commands_; }
  // Runs command `id` in the scope of window `w`; false when nothing is bound there.
  bool Command(Window w, int32_t id) { return commands_.Run(w, id); }

  // The "modifers" popup menu belongs to the modifiers window, which offers it here when it
  // exists; the 3D view opens it through OpenModifierPopup. `byMenuKey`: opened from the
  // keyboard, so the menu stands by the modifiers window's corner instead of at `globalPos`.
  using ModifierPopupOpener = std::function<void(QPoint globalPos, bool byMenuKey)>;
  void SetModifierPopupOpener(ModifierPopupOpener opener) { modifierPopup_ = std::move(opener); }
  // Opens the popup; false (and nothing opens) while there is no modifiers window.
  bool OpenModifierPopup(QPoint globalPos, bool byMenuKey) {
    if (!modifierPopup_) return false;
    modifierPopup_(globalPos, byMenuKey);
    return true;
  }

  // The playing timeline moved on (another old-style row, a new-style entry fired, playing
  // started or stopped): the tracker follows it while it exists.
  void SetTimelineListener(std::function<void()> listener) {
    timelineListener_ = std::move(listener);
  }
  void TimelineMoved() {
    if (timelineListener_) timelineListener_();
  }

  // True while the editor ends: close boxes then close instead of hiding.
  bool closingDown() const { return closingDown_; }
  void BeginClosingDown() { closingDown_ = true; }

  ProjectState& state() { return state_; }

  // LayoutHost
  bool Exists(Window w) const override { return widget(w) != nullptr; }
  WindowRect Frame(Window w) const override;
  WindowSize StoredSize(Window w) const override;
  void Move(Window w, int32_t left, int32_t top) override;
  void Resize(Window w, WindowSize size) override;
  void Show(Window w) override;
  void Hide(Window w) override;
  void Raise(Window w) override;
  void Focus(Window w) override;
  std::vector<WindowRect> Screens() const override;
  WindowRect FreeArea() const override;
  void Note(std::string_view text) override;

 private:
  struct Entry {
    QPointer<QWidget> widget;
    std::function<void()> refresh;
    QSize storedClientSize;
    WindowBehaviour* behaviour = nullptr;  // a child of the widget
  };
  // What the window manager's frame adds to the client size.
  static QSize FrameExtra(const QWidget* w);

  ProjectState& state_;
  std::array<Entry, kWindowCount> entries_;
  CommandScopes commands_;
  ModifierPopupOpener modifierPopup_;
  std::function<void()> timelineListener_;
  bool closingDown_ = false;
};

}  // namespace quob
