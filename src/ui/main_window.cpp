#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QStatusBar>
#include <QStatusTipEvent>

#include "app/command_ids.h"
#include "app/menu_state.h"
#include "menu/pack_menu.h"
#include "ui/input_events.h"
#include "ui/menu_entries.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

namespace quob {

namespace {

constexpr MenuEntryText kFileEntries[] = {
    {kCmdLoadPack, "Load pack…"},
    {kCmdSavePack, "Save pack"},
    {kCmdSavePackAs, "Save pack as…"},
    {kCmdLoadPackWithoutTextures, "Load Pack without textures"},
    {kCmdMergePacks, "Merge packs"},
    {0, nullptr},
    {kCmdReloadShaders, "Reload shaders"},
    {0, nullptr},
    {kCmdLoadTexture, "Load texture"},
    {kCmdSaveTexture, "Save texture"},
    {0, nullptr},
    {kCmdLoadScene, "Load scene"},
    {kCmdSaveScene, "Save Scene"},
    {kCmdClearScene, "Clear scene"},
    {0, nullptr},
    {kCmdLoadMaterial, "Load material"},
    {kCmdSaveMaterial, "Save material"},
    {0, nullptr},
    {kCmdChangeFont, "Change Font..."},
    {kCmdStatistics, "Statistics..."},
    {kCmdMakeHeader, "Make *.h"},
};

constexpr MenuEntryText kViewEntries[] = {
    {kCmdLoadScheme, "Load scheme"},
    {kCmdSaveScheme, "Save scheme"},
    {0, nullptr},
    {kCmdOpenedWindows, "Opened windows"},
    {kCmdZoomedWindows, "Zoomed windows"},
    {0, nullptr},
    {kCmdResetWindowsAutofocus, "Reset windows autofocus"},
    {kCmdSetWindowsAutofocus, "Set windows autofocus"},
    {kCmdTextureMaterialAutofocus, "Texture and Material autofocus"},
};

// The Scenes menu's fixed entries before the one entry per scene.
constexpr int kSceneEntriesAt = 3;

}  // namespace

MainWindow::MainWindow(ProjectState& state, WindowRegistry& windows, QWidget* parent)
    : QMainWindow(parent), state_(state), windows_(windows) {
  SetPackTitle(QString::fromUtf8(RowOf(Window::kMain).title));
  // The client area shows the button-shadow colour.
  QWidget* client = new QWidget(this);
  client->setAutoFillBackground(true);
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Dark));
  client->setPalette(palette);
  client->setMouseTracking(true);
  setCentralWidget(client);
  BuildMenus();
  // No window is hidden after the main window's creation.
  state_.layout.hidden.fill(0);
  RefreshMenus();
}

QMenu* MainWindow::AddMenu(const char* title) {
  QMenu* menu = menuBar()->addMenu(QString::fromUtf8(title));
  // Enabled entries and check marks follow the state as it is when the menu opens.
  connect(menu, &QMenu::aboutToShow, this, &MainWindow::UpdateEntries);
  return menu;
}

QAction* MainWindow::AddEntry(QMenu* menu, int id, const QString& text) {
  QAction* action = menu->addAction(text);
  action->setData(id);
  action->setCheckable(MenuEntry(state_, windows_.commands(), windows_, id).checked.has_value());
  connect(action, &QAction::triggered, this, [this, id] { Command(id); });
  actions_[id] = action;
  return action;
}

void MainWindow::BuildMenus() {
  const AddMenuEntry addEntry = [this](QMenu& menu, int id, const QString& text) {
    return AddEntry(&menu, id, text);
  };

  fileMenu_ = AddMenu("File");
  AddMenuEntries(*fileMenu_, kFileEntries, addEntry);
  recentSeparator_ = fileMenu_->addSeparator();
  for (int k = 0; k < kRecentPackCount; ++k) {
    recentActions_[size_t(k)] = AddEntry(fileMenu_, kCmdRecentPack1 + k, "");
  }

  scenesMenu_ = AddMenu("Scenes");
  AddEntry(scenesMenu_, kCmdAddScene, "Add");
  AddEntry(scenesMenu_, kCmdDeleteLastScene, "Del last scene");
  scenesMenu_->addSeparator();

  QMenu* create = FillObjectsMenu(*AddMenu("Objects"), addEntry);
  connect(create, &QMenu::aboutToShow, this, &MainWindow::UpdateEntries);

  AddMenuEntries(*AddMenu("View"), kViewEntries, addEntry);

  QMenu* windowsMenu = AddMenu("Windows");
  for (Window w : WindowsMenuOrder()) {
    const WindowRow& row = RowOf(w);
    AddEntry(windowsMenu, row.toggleCommand, QString::fromUtf8(row.menuText));
  }

  AddEntry(AddMenu("Help"), kCmdHelp, "Help");
  UpdateEntries();
}

QAction* MainWindow::Action(int id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::Command(int id) {
  windows_.Command(Window::kMain, id);
}

void MainWindow::UpdateEntries() {
  for (auto& [id, action] : actions_) {
    const MenuEntryState e = MenuEntry(state_, windows_.commands(), windows_, id);
    action->setEnabled(e.enabled);
    if (e.checked) action->setChecked(*e.checked);
  }
}

void MainWindow::RefreshMenus() {
  // Scenes: one entry per scene after "Add", "Del last scene" and the separator.
  const QList<QAction*> entries = scenesMenu_->actions();
  for (qsizetype i = kSceneEntriesAt; i < entries.size(); ++i) {
    actions_.erase(entries[i]->data().toInt());
    scenesMenu_->removeAction(entries[i]);
    delete entries[i];
  }
  for (int s = 0; s < state_.scenes.sceneCount; ++s) {
    AddEntry(scenesMenu_, SelectSceneCommand(s), QString::number(s));
  }

  // Recent packs: entries 1..count under the file commands.
  const PackState& pack = state_.pack;
  recentSeparator_->setVisible(pack.recentCount > 0);
  for (int k = 0; k < kRecentPackCount; ++k) {
    QAction* a = recentActions_[size_t(k)];
    a->setText(QString::fromStdString(pack.recent[size_t(k)]));
    a->setVisible(k < pack.recentCount);
  }
  UpdateEntries();
}

bool MainWindow::event(QEvent* event) {
  // The menus' entries have no status tips: the empty tip that hovering one sends would wipe
  // the lasting note (what a pick selected, why music does not play) just when the user goes to
  // the menu to act on it.
  if (event->type() == QEvent::StatusTip && static_cast<QStatusTipEvent*>(event)->tip().isEmpty()) {
    return true;
  }
  return QMainWindow::event(event);
}

void MainWindow::ShowStatus(const std::string& text) {
  statusBar()->showMessage(QString::fromStdString(text));
}

void MainWindow::SetPackTitle(const QString& title) {
  packTitle_ = title;
  setWindowTitle(unsaved_ ? packTitle_ + "*" : packTitle_);
}

void MainWindow::SetUnsavedMark(bool unsaved) {
  if (unsaved == unsaved_) return;
  unsaved_ = unsaved;
  SetPackTitle(packTitle_);
}

void MainWindow::QuitWithoutQuestion() {
  askBeforeQuitting_ = false;
  close();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (KeyFromQt(event->key()) == 'S' && (event->modifiers() & Qt::ControlModifier)) {
    Command(kCmdSavePack);
  } else {
    QMainWindow::keyPressEvent(event);
  }
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    Command(kCmdLoadPack);
  } else {
    QMainWindow::mouseDoubleClickEvent(event);
  }
}

void MainWindow::CloseIfWaiting() {
  if (!closeWaiting_) return;
  closeWaiting_ = false;
  // After the work's own calls have returned.
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Long work runs to its end first: the project is whole again when the question about unsaved
  // changes is asked or the windows go.
  if (busy_ && busy_()) {
    closeWaiting_ = true;
    event->ignore();
    return;
  }
  // Closing the main window ends the program, once unsaved changes are saved or given up.
  if (askBeforeQuitting_ && !SettleUnsavedChanges(state_)) {
    event->ignore();
    return;
  }
  event->accept();
  // The owned windows close with it. The event loop is left directly: QApplication::quit()
  // would first ask every window to close, and the windows' close boxes only hide them, which
  // cancels the quit.
  windows_.BeginClosingDown();
  for (const WindowRow& row : kWindowRows) {
    QWidget* w = windows_.widget(row.window);
    if (w && w != this) w->hide();
  }
  quitRequested_ = true;
  QCoreApplication::exit(0);
}

CreatedWindow CreateMainWindow(WindowRegistry& windows) {
  BindMenuCommands(windows);
  auto* main = new MainWindow(windows.state(), windows);
  return {main, [main] { main->RefreshMenus(); }};
}

}  // namespace quob
