#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QStatusBar>

#include "app/command_ids.h"
#include "app/pack_commands.h"
#include "app/scene_commands.h"
#include "ui/input_events.h"
#include "ui/windows.h"

namespace quob {

namespace {

struct Entry {
  int id;  // 0: separator
  const char* text;
};

constexpr Entry kFileEntries[] = {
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

// "Create object", in object-type order.
constexpr Entry kCreateEntries[] = {
    {kCmdCreateSphere, "sphere"},
    {kCmdCreateTube, "tube"},
    {kCmdCreateCylinder, "cylinder"},
    {kCmdCreateTank, "tank"},
    {kCmdCreateFlat, "flat"},
    {kCmdCreateLandscape, "landscape"},
    {kCmdCreateLandscapeOnSphere, "landscape on sphere"},
    {kCmdCreateLandscapeOnTube, "landscape on tube"},
    {kCmdCreateCube, "cube"},
    {kCmdCreateLandscapeOnCubePlus, "landscape on cube+"},
    {kCmdCreateLandscapeOnTubeMinus, "landscape on tube-"},
    {kCmdCreatePostprocessor, "prostprocessor"},
    {kCmdCreateClearZBuffer, "clear z-buffer"},
    {kCmdCreateTorus, "torus"},
    {kCmdCreateLandscapeOnTorus, "landscape on torus"},
    {kCmdCreateSun, "sun"},
    {kCmdCreateLamp, "lamp"},
    {kCmdCreateTubeWithLoft, "tube with loft"},
    {kCmdCreateTubeWithLoft2, "tube with loft (2)"},
    {kCmdCreateCopyToTexture, "copy to texture"},
    {kCmdCreateRenderScene, "render scene"},
    {kCmdCreateFog, "fog"},
    {kCmdCreateSprite, "sprite"},
    {kCmdCreateHemisphere, "hemisphere"},
    {kCmdCreateCalcTexture, "calc texture"},
    {kCmdCreateSetTexFilter, "set texfiler [xyz]"},
    {kCmdCreateSetShadeMode, "set shademode [x]"},
    {kCmdCreateMarker, "marker"},
};

constexpr Entry kObjectEntries[] = {
    {kCmdDeleteObject, "Delete object"},
    {kCmdCopyObject, "Copy object"},
    {0, nullptr},
    {kCmdCloneGroup, "Clone group (current level)"},
    {kCmdSetControlObject, "Set control object"},
    {kCmdResetControlObject, "Reset control object"},
    {kCmdUngroup, "Ungroup"},
};

constexpr Entry kViewEntries[] = {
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

struct ToggleEntry {
  int id;
  const char* text;
  int hiddenFlag;
};

constexpr ToggleEntry kWindowEntries[] = {
    {kCmdToggleView3d, "3d", 0},
    {kCmdToggleObjects, "Objects", 1},
    {kCmdToggleModifiers, "Modifers", 2},
    {kCmdToggleTextureEditor, "Texture editor", 4},
    {kCmdToggleTextureView, "Texture view", 5},
    {kCmdToggleMaterialEditor, "Material editor", 6},
    {kCmdToggleTracker, "Tracker", 8},
    {kCmdToggleSampleGenerator, "Sample generator", 9},
};

bool IsCheckable(int id) {
  return id == kCmdOpenedWindows || id == kCmdZoomedWindows || id == kCmdResetWindowsAutofocus ||
         id == kCmdSetWindowsAutofocus || id == kCmdTextureMaterialAutofocus;
}

}  // namespace

MainWindow::MainWindow(ProjectState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
  SetPackTitle("QuobrastinE v.2.5.4");
  // The client area shows the button-shadow colour.
  QWidget* client = new QWidget(this);
  client->setAutoFillBackground(true);
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Dark));
  client->setPalette(palette);
  client->setMouseTracking(true);
  setCentralWidget(client);

  for (size_t i = 0; i < toggles_.size(); ++i) {
    toggles_[i] = Toggle{kWindowEntries[i].id, kWindowEntries[i].hiddenFlag, nullptr};
  }
  BuildMenus();

  // What creation sets: the autofocus and zoomed-windows check marks, and no window hidden.
  SetChecked(kCmdSetWindowsAutofocus, true);
  SetChecked(kCmdZoomedWindows, true);
  SetChecked(kCmdResetWindowsAutofocus, false);
  SetChecked(kCmdOpenedWindows, false);
  SetChecked(kCmdTextureMaterialAutofocus, false);
  state_.layout.hidden.fill(0);
  BindMenuCommands(*this, state_);
  RefreshMenus();
}

QAction* MainWindow::AddEntry(QMenu* menu, int id, const char* text, bool checkable) {
  QAction* action = menu->addAction(QString::fromUtf8(text));
  action->setData(id);
  action->setCheckable(checkable);
  action->setEnabled(false);
  connect(action, &QAction::triggered, this, [this, id] { Command(id); });
  actions_[id] = action;
  return action;
}

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  auto addEntries = [this](QMenu* menu, const auto& entries) {
    for (const Entry& e : entries) {
      if (e.id == 0) {
        menu->addSeparator();
      } else {
        AddEntry(menu, e.id, e.text, IsCheckable(e.id));
      }
    }
  };

  fileMenu_ = bar->addMenu("File");
  addEntries(fileMenu_, kFileEntries);
  recentSeparator_ = fileMenu_->addSeparator();
  for (int k = 0; k < kRecentPackCount; ++k) {
    recentActions_[size_t(k)] = AddEntry(fileMenu_, kCmdRecentPack1 + k, "");
  }

  scenesMenu_ = bar->addMenu("Scenes");
  AddEntry(scenesMenu_, kCmdAddScene, "Add");
  AddEntry(scenesMenu_, kCmdDeleteLastScene, "Del last scene");
  scenesMenu_->addSeparator();

  QMenu* objects = bar->addMenu("Objects");
  QMenu* create = objects->addMenu("Create object");
  addEntries(create, kCreateEntries);
  addEntries(objects, kObjectEntries);

  QMenu* view = bar->addMenu("View");
  addEntries(view, kViewEntries);

  QMenu* windows = bar->addMenu("Windows");
  for (const ToggleEntry& e : kWindowEntries) AddEntry(windows, e.id, e.text, true);

  QMenu* help = bar->addMenu("Help");
  AddEntry(help, kCmdHelp, "Help");
}

QAction* MainWindow::Action(int id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::Bind(int id, std::function<void()> handler) {
  handlers_[id] = std::move(handler);
  if (QAction* a = Action(id)) a->setEnabled(true);
}

MainWindow::~MainWindow() {
  for (Toggle& t : toggles_) {
    // Only the windows this window owns; QWidget's destructor takes each off the children.
    if (t.window && t.window->parentWidget() == this) delete t.window;
    t.window = nullptr;
  }
}

void MainWindow::Command(int id) {
  if (id >= kCmdSelectScene0 && id < kCmdSelectScene0 + kSceneCapacity) {
    SelectScene(state_, id - kCmdSelectScene0);
    return;
  }
  if (FindToggle(id)) {
    ToggleWindow(id);
    return;
  }
  auto it = handlers_.find(id);
  if (it != handlers_.end()) it->second();
}

void MainWindow::SetChecked(int id, bool checked) {
  if (QAction* a = Action(id)) a->setChecked(checked);
}

MainWindow::Toggle* MainWindow::FindToggle(int id) {
  for (Toggle& t : toggles_) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

void MainWindow::AttachWindow(int toggleId, QWidget* window) {
  Toggle* t = FindToggle(toggleId);
  if (!t) return;
  t->window = window;
  if (QAction* a = Action(toggleId)) {
    a->setEnabled(window != nullptr);
    a->setChecked(window != nullptr && state_.layout.hidden[size_t(t->hiddenFlag)] == 0);
  }
}

void MainWindow::ToggleWindow(int toggleId) {
  Toggle* t = FindToggle(toggleId);
  if (!t || !t->window) return;
  uint8_t& hidden = state_.layout.hidden[size_t(t->hiddenFlag)];
  if (hidden == 1) {
    t->window->show();
    SetChecked(toggleId, true);
    hidden = 0;
  } else {
    t->window->hide();
    SetChecked(toggleId, false);
    hidden = 1;
  }
}

void MainWindow::RefreshMenus() {
  // Scenes: one entry per scene after "Add", "Del last scene" and the separator; exactly the
  // current scene's entry is checked.
  const QList<QAction*> entries = scenesMenu_->actions();
  for (qsizetype i = 3; i < entries.size(); ++i) {
    actions_.erase(entries[i]->data().toInt());
    scenesMenu_->removeAction(entries[i]);
    delete entries[i];
  }
  const SceneStore& sc = state_.scenes;
  for (int s = 0; s < sc.sceneCount; ++s) {
    const int id = SelectSceneCommand(s);
    QAction* a = AddEntry(scenesMenu_, id, std::to_string(s).c_str(), true);
    a->setEnabled(true);
    a->setChecked(s == sc.currentScene);
  }

  // Recent packs: entries 1..count under the file commands.
  const PackState& pack = state_.pack;
  recentSeparator_->setVisible(pack.recentCount > 0);
  for (int k = 0; k < kRecentPackCount; ++k) {
    QAction* a = recentActions_[size_t(k)];
    a->setText(QString::fromStdString(pack.recent[size_t(k)]));
    a->setVisible(k < pack.recentCount);
  }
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

void MainWindow::LoadSchemeAt(int index) {
  state_.layout.schemeIndex = index;
  Command(kCmdLoadScheme);
}

bool MainWindow::event(QEvent* event) {
  // Tab switches layout schemes here instead of moving the keyboard focus.
  if (QKeyEvent* tab = TabKeyPress(event)) {
    keyPressEvent(tab);
    return true;
  }
  return QMainWindow::event(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const int32_t key = KeyFromQt(event->key());
  if (key == kKeyTab) {
    LoadSchemeAt((state_.layout.schemeIndex + 1) % 5);
  } else if (key == 'S' && (event->modifiers() & Qt::ControlModifier)) {
    Command(kCmdSavePack);
  } else if (key >= FunctionKey(1) && key <= FunctionKey(5)) {
    LoadSchemeAt(key - FunctionKey(1));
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
  // would first ask every window to close, and the views' close boxes only hide them, which
  // cancels the quit.
  for (Toggle& t : toggles_) {
    if (t.window) t.window->hide();
  }
  quitRequested_ = true;
  QCoreApplication::exit(0);
}

}  // namespace quob
