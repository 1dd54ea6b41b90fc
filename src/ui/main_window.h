#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "app/project_state.h"

class QAction;
class QMenu;

namespace quob {

class WindowRegistry;

// The main window: the menu bar, whose every entry runs its command id in the main window's
// command scope (WindowRegistry::commands). An entry is enabled while a handler is bound to its
// id (a Windows-menu entry while its window exists), and its check mark is derived from the
// state each time its menu opens.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(ProjectState& state, WindowRegistry& windows, QWidget* parent = nullptr);

  // Runs the command `id` as a menu choice would; ids without a handler do nothing.
  void Command(int id);

  // The menu entry of a fixed command (nullptr for ids without one).
  QAction* Action(int id) const;

  // Re-reads the scene list (the Scenes menu's entries) and the recent packs (File menu).
  void RefreshMenus();
  // Enables the entries and sets their check marks from the state (done when a menu opens).
  void UpdateEntries();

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
  void BuildMenus();
  QAction* AddEntry(QMenu* menu, int id, const QString& text);
  QMenu* AddMenu(const char* title);

  ProjectState& state_;
  WindowRegistry& windows_;
  std::map<int, QAction*> actions_;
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
