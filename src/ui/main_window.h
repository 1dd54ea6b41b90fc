#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <map>

#include "app/project_state.h"
#include "render/effects.h"

class QAction;
class QMenu;

namespace quob {

// The main window: the menu bar, and the router of every menu command by its id. A command
// does something only once a handler is bound to it (Bind); until then its entry is present and
// disabled. Tool windows send their Windows-menu toggle here when their close box is pressed.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(ProjectState& state, QWidget* parent = nullptr);
  // Deletes the attached windows it owns first: they hold references to this window and must
  // not outlive its members.
  ~MainWindow() override;

  // Runs the command `id` as a menu choice would; ids without a handler do nothing.
  void Command(int id);
  // Binds a handler to a command id and enables its menu entry.
  void Bind(int id, std::function<void()> handler);
  bool IsBound(int id) const { return handlers_.count(id) != 0; }

  // The menu entry of a fixed command (nullptr for ids without one).
  QAction* Action(int id) const;

  // Makes `window` the one that Windows-menu toggle `toggleId` shows and hides, and enables
  // the entry. Entries of windows that do not exist stay disabled.
  void AttachWindow(int toggleId, QWidget* window);
  // The Windows-menu toggle: shows a hidden window and checks its entry, or hides a shown
  // one and unchecks it; the hidden flag follows.
  void ToggleWindow(int toggleId);

  // Re-reads the scene list (Scenes menu with its check mark) and the recent packs (File
  // menu).
  void RefreshMenus();

  // Where pack loads find the effect files of the pack's folder; until the 3D view's device
  // offers a loader, packs load without effects.
  void SetEffectLoader(EffectLoader* loader) { effectLoader_ = loader ? loader : &noEffects_; }
  EffectLoader& effectLoader() { return *effectLoader_; }

  // A lasting note in the status bar (a problem that does not stop the work).
  void ShowStatus(const std::string& text);

  // The title the pack commands set; while the project has unsaved changes a "*" follows it.
  void SetPackTitle(const QString& title);
  void SetUnsavedMark(bool unsaved);
  bool unsavedMark() const { return unsaved_; }

  // Ends the program as closing the main window does, without asking about unsaved changes:
  // for SIGINT and SIGTERM, which nobody is there to answer.
  void QuitWithoutQuestion();
  // The main window was closed: the program ends (also when that happened during start-up,
  // before the event loop ran).
  bool quitRequested() const { return quitRequested_; }

  // While `busy` says that long work is under way (a pack load regenerating its textures), a
  // close waits for its end: CloseIfWaiting then closes the window.
  void SetBusyCheck(std::function<bool()> busy) { busy_ = std::move(busy); }
  void CloseIfWaiting();

  // The Scenes and File menus, for the refresh and for tests.
  QMenu* scenesMenu() const { return scenesMenu_; }
  QMenu* fileMenu() const { return fileMenu_; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Toggle {
    int id;
    int hiddenFlag;            // index into WindowLayout::hidden
    QPointer<QWidget> window;  // cleared by Qt when the window is deleted elsewhere
  };

  void BuildMenus();
  QAction* AddEntry(QMenu* menu, int id, const char* text, bool checkable = false);
  void SetChecked(int id, bool checked);
  Toggle* FindToggle(int id);
  void LoadSchemeAt(int index);

  ProjectState& state_;
  NoEffectLoader noEffects_;
  EffectLoader* effectLoader_ = &noEffects_;
  std::map<int, QAction*> actions_;
  std::map<int, std::function<void()>> handlers_;
  std::array<Toggle, 8> toggles_;
  QMenu* fileMenu_ = nullptr;
  QMenu* scenesMenu_ = nullptr;
  QAction* recentSeparator_ = nullptr;
  std::array<QAction*, kRecentPackCount> recentActions_{};
  QString packTitle_;
  bool unsaved_ = false;
  bool askBeforeQuitting_ = true;
  bool quitRequested_ = false;
  bool closeWaiting_ = false;
  std::function<bool()> busy_;
};

}  // namespace quob
