/*
 * Drives the main window without a user: menu entries are triggered, commands run by id and keys
 * sent, and the tests then look at the project state, the entries and the scripted dialogs. Most
 * tests share a fixture that builds just the main window, so entries which depend on other windows
 * start out disabled. Marks, enabled entries and the scene list are read after UpdateEntries,
 * which brings them in line with the state. The later tests cover the unsaved mark in the title,
 * the ways of closing, the quit signals and the ownership of the other windows.
 */
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <csignal>
#include <set>

#include "app/command_ids.h"
#include "pack/pack_writer.h"
#include "support/test_support.h"
#include "ui/editor_fixture.h"
#include "ui/owned_window.h"
#include "ui/quit_signals.h"
#include "ui/unsaved_mark.h"

namespace quob {
namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  ProjectState& state() { return editor.state(); }
  // Declared before `main`, which is bound to the window this fixture creates; the other order
  // would read an editor that is not yet built.
  test::EditorFixture editor{{Window::kMain}};
  MainWindow& main = editor.main();
};

// Every entry of the menu bar and its submenus, depth first.
void CollectEntries(const QMenu* menu, std::vector<const QAction*>* out) {
  // An entry that opens a submenu is not collected itself, only what lies below it. Hidden entries
  // are collected too, since visibility is not looked at.
  for (const QAction* a : menu->actions()) {
    if (a->menu()) {
      CollectEntries(a->menu(), out);
    } else if (!a->isSeparator()) {
      out->push_back(a);
    }
  }
}

// Every fixed entry of the menu bar with the text it shows.
TEST_F(MainWindowTest, MenuEntriesCarryTheirCommandIdsAndTexts) {
  struct Entry {
    int id;
    const char* text;
  };
  const Entry entries[] = {
      {32777, "Load pack…"},
      {32780, "Save pack"},
      {32778, "Save pack as…"},
      {33029, "Merge packs"},
      {33042, "Reload shaders"},
      {32773, "Load texture"},
      {32774, "Save texture"},
      {32946, "Load scene"},
      {32947, "Save Scene"},
      {32779, "Clear scene"},
      {32948, "Load material"},
      {32949, "Save material"},
      {32953, "Change Font..."},
      {33031, "Statistics..."},
      {33034, "Make *.h"},
      {33041, "Load Pack without textures"},
      {32950, "Add"},
      {32951, "Del last scene"},
      {32787, "sphere"},
      {32804, "tube"},
      {32789, "cylinder"},
      {32790, "tank"},
      {32791, "flat"},
      {32792, "landscape"},
      {32793, "landscape on sphere"},
      {32794, "landscape on tube"},
      {32788, "cube"},
      {32796, "landscape on cube+"},
      {32797, "landscape on tube-"},
      {32798, "prostprocessor"},
      {32799, "clear z-buffer"},
      {32800, "torus"},
      {32801, "landscape on torus"},
      {32802, "sun"},
      {32803, "lamp"},
      {32830, "tube with loft"},
      {32831, "tube with loft (2)"},
      {33021, "copy to texture"},
      {33022, "render scene"},
      {33023, "fog"},
      {33035, "sprite"},
      {33036, "hemisphere"},
      {33037, "calc texture"},
      {33038, "set texfiler [xyz]"},
      {33039, "set shademode [x]"},
      {33040, "marker"},
      {32806, "Delete object"},
      {32811, "Copy object"},
      {33018, "Clone group (current level)"},
      {33024, "Set control object"},
      {33025, "Reset control object"},
      {33020, "Ungroup"},
      {32775, "Load scheme"},
      {32776, "Save scheme"},
      {32781, "Opened windows"},
      {32782, "Zoomed windows"},
      {32783, "Reset windows autofocus"},
      {32784, "Set windows autofocus"},
      {32785, "Texture and Material autofocus"},
      {32820, "3d"},
      {32826, "Objects"},
      {32827, "Modifers"},
      {32828, "Texture editor"},
      {32822, "Texture view"},
      {32823, "Material editor"},
      {32829, "Tracker"},
      {33030, "Sample generator"},
      {32772, "Help"},
  };
  for (const Entry& e : entries) {
    // Looks the entry up by command id, so the order of the table does not matter. The texts are
    // read as UTF-8 because some end in the single character "…" and others in three dots.
    QAction* a = main.Action(e.id);
    ASSERT_NE(a, nullptr) << e.id;
    EXPECT_EQ(a->text(), QString::fromUtf8(e.text)) << e.id;
    EXPECT_EQ(a->data().toInt(), e.id);
  }
  // The Scenes menu is the second of the bar, the Objects popup the third.
  const QList<QAction*> bar = main.menuBar()->actions();
  // The two indexes below need at least three menus, so a shorter bar has to end the test here.
  ASSERT_GE(bar.size(), 3);
  EXPECT_EQ(bar[1]->menu(), main.scenesMenu());
  EXPECT_EQ(bar[2]->text(), "Objects");
}

// A note in the status bar stays while the pointer runs over the menus' entries.
TEST_F(MainWindowTest, HoveringAMenuEntryKeepsTheStatusNote) {
  main.ShowStatus("object 7: tank");
  // Sends the status tip event that hovering would send. Qt's default handling would replace the
  // note with the entry's tip, an empty one included.
  ASSERT_TRUE(main.Action(kCmdDeleteObject)->showStatusText(&main));
  EXPECT_EQ(main.statusBar()->currentMessage(), "object 7: tank");
  main.ShowStatus("object 8: sphere");  // a new note replaces it
  EXPECT_EQ(main.statusBar()->currentMessage(), "object 8: sphere");
}

// Collects the entries of all menus and puts their ids into a set, where inserting an id a second
// time fails and names the entry. The total then catches an entry added or lost: the table of
// fixed entries above has 68, and the scene "0" and the four recent packs, shown or not, bring it
// to 73.
TEST_F(MainWindowTest, NoTwoEntriesOfTheMenuBarShareAnId) {
  std::vector<const QAction*> entries;
  for (const QAction* top : main.menuBar()->actions()) CollectEntries(top->menu(), &entries);
  std::set<int> ids;
  for (const QAction* a : entries) {
    EXPECT_TRUE(ids.insert(a->data().toInt()).second)
        << a->data().toInt() << " " << a->text().toStdString();
  }
  // 20 File, 3 Scenes (one scene), 28 "Create object", 6 Objects, 7 View, 8 Windows, 1 Help.
  EXPECT_EQ(ids.size(), 73u);
}

TEST_F(MainWindowTest, ViewMenuMarksFollowTheStateWhenTheMenuOpens) {
  struct Case {
    int command;  // run from the menu
    bool opened, zoomed, resetAutofocus, setAutofocus, textureMaterial;
  };
  // The rows run in order on one window, each starting from the marks the row before left. Opened
  // and zoomed exclude each other, as do reset and set autofocus, while the texture and material
  // entry flips: the fourth row turns it on and the last turns it off, with the other marks
  // unchanged.
  const Case cases[] = {
      {0, false, true, false, true, false},  // as created
      {kCmdResetWindowsAutofocus, false, true, true, false, false},
      {kCmdOpenedWindows, true, false, true, false, false},
      {kCmdTextureMaterialAutofocus, true, false, true, false, true},
      {kCmdSetWindowsAutofocus, true, false, false, true, true},
      {kCmdZoomedWindows, false, true, false, true, true},
      {kCmdTextureMaterialAutofocus, false, true, false, true, false},
  };
  for (const Case& c : cases) {
    // Command 0 in the first row means that nothing is run and the initial marks are checked.
    if (c.command != 0) main.Action(c.command)->trigger();
    main.UpdateEntries();
    SCOPED_TRACE(c.command);
    EXPECT_EQ(main.Action(kCmdOpenedWindows)->isChecked(), c.opened);
    EXPECT_EQ(main.Action(kCmdZoomedWindows)->isChecked(), c.zoomed);
    EXPECT_EQ(main.Action(kCmdResetWindowsAutofocus)->isChecked(), c.resetAutofocus);
    EXPECT_EQ(main.Action(kCmdSetWindowsAutofocus)->isChecked(), c.setAutofocus);
    EXPECT_EQ(main.Action(kCmdTextureMaterialAutofocus)->isChecked(), c.textureMaterial);
  }
  // A loaded scheme's flags show the next time the menu opens, with no handler touching them.
  state().flags.autofocusOff = 1;
  // The last row left "Zoomed windows" and "Set windows autofocus" marked, so both marks checked
  // below have to change.
  state().layout.openedMode = 1;
  main.UpdateEntries();
  EXPECT_TRUE(main.Action(kCmdResetWindowsAutofocus)->isChecked());
  EXPECT_TRUE(main.Action(kCmdOpenedWindows)->isChecked());
  for (int id :
       {kCmdLoadScheme, kCmdSaveScheme, kCmdOpenedWindows, kCmdZoomedWindows,
        kCmdResetWindowsAutofocus, kCmdSetWindowsAutofocus, kCmdTextureMaterialAutofocus}) {
    EXPECT_TRUE(main.Action(id)->isEnabled()) << id;
  }
}

TEST_F(MainWindowTest, EntriesAreEnabledWhileAHandlerIsBoundInTheMainScope) {
  // These commands need no window but the main one, which is all the fixture has built.
  for (int id : {kCmdLoadPack,
                 kCmdReloadShaders,
                 kCmdSavePack,
                 kCmdSavePackAs,
                 kCmdLoadPackWithoutTextures,
                 kCmdMergePacks,
                 kCmdLoadTexture,
                 kCmdSaveTexture,
                 kCmdLoadScene,
                 kCmdSaveScene,
                 kCmdClearScene,
                 kCmdLoadMaterial,
                 kCmdSaveMaterial,
                 kCmdChangeFont,
                 kCmdStatistics,
                 kCmdMakeHeader,
                 kCmdAddScene,
                 kCmdDeleteLastScene,
                 kCmdUngroup,
                 kCmdHelp,
                 kCmdCreateSphere,
                 kCmdCreateMarker,
                 kCmdDeleteObject,
                 kCmdCopyObject,
                 kCmdCloneGroup,
                 kCmdLoadScheme}) {
    EXPECT_TRUE(main.Action(id)->isEnabled()) << id;
  }
  // "Set control object" and "Reset control object" wait for the objects window's buttons.
  QAction* set = main.Action(kCmdSetControlObject);
  EXPECT_FALSE(set->isEnabled());
  // Running a command whose entry is disabled must be harmless, as shortcuts or code may still ask
  // for it.
  main.Command(kCmdSetControlObject);  // nothing happens
  int pressed = 0;
  // The handler is bound in the objects window's scope and under that window's own id, not the
  // menu's. The entry becomes enabled because its command is passed on to this button.
  editor.windows.commands().Bind(Window::kObjects, kObjectsSetControlObject, [&] { ++pressed; });
  main.UpdateEntries();
  EXPECT_TRUE(set->isEnabled());
  // Each of the two entries looks at its own button, so binding one leaves the other disabled.
  EXPECT_FALSE(main.Action(kCmdResetControlObject)->isEnabled());
  set->trigger();
  EXPECT_EQ(pressed, 1);
}

TEST_F(MainWindowTest, WindowsMenuListsTheEightWindowsAndTogglesThoseThatExist) {
  const QList<QAction*> bar = main.menuBar()->actions();
  const QMenu* windowsMenu = bar[4]->menu();
  ASSERT_EQ(bar[4]->text(), "Windows");
  QStringList texts;
  for (const QAction* a : windowsMenu->actions()) texts << a->text();
  EXPECT_EQ(texts, (QStringList{"3d", "Objects", "Modifers", "Texture editor", "Texture view",
                                "Material editor", "Tracker", "Sample generator"}));
  // The texture view is not built in this fixture yet: its entry waits.
  QAction* toggle = main.Action(kCmdToggleTextureView);
  EXPECT_FALSE(toggle->isEnabled());
  EXPECT_FALSE(toggle->isChecked());

  // Creating the window is what makes the entry usable; its check mark depends on whether the
  // window is visible, hence the show before the update.
  editor.Create({Window::kTextureView});
  QWidget* view = editor.windows.widget(Window::kTextureView);
  view->show();
  main.UpdateEntries();
  EXPECT_TRUE(toggle->isEnabled());
  EXPECT_TRUE(toggle->isChecked());
  toggle->trigger();
  main.UpdateEntries();
  EXPECT_FALSE(view->isVisible());
  EXPECT_FALSE(toggle->isChecked());
  // Slot 5 of the layout belongs to the texture view, and 1 means hidden. The toggle has to keep
  // it in step with the window, as the second toggle shows by setting it back to 0.
  EXPECT_EQ(state().layout.hidden[5], 1);
  // Runs the command by its id instead of through the entry; both ways must have the same effect.
  main.Command(kCmdToggleTextureView);
  main.UpdateEntries();
  EXPECT_TRUE(view->isVisible());
  EXPECT_TRUE(toggle->isChecked());
  EXPECT_EQ(state().layout.hidden[5], 0);
  for (int id : {kCmdToggleObjects, kCmdToggleModifiers, kCmdToggleTextureEditor,
                 kCmdToggleMaterialEditor, kCmdToggleTracker, kCmdToggleSampleGenerator}) {
    // Compares with the registry instead of a fixed value, so the check holds whether or not a
    // window has been created.
    EXPECT_EQ(main.Action(id)->isEnabled(), editor.windows.Exists(RowWithToggle(id)->window)) << id;
  }
}

// The entries after "Add", "Del last scene" and the separator, as (text, checked).
std::vector<std::pair<QString, bool>> SceneEntries(MainWindow& main) {
  // The update comes first because the list of scenes may have changed since the last call; the
  // actions are fetched only afterwards.
  main.UpdateEntries();
  std::vector<std::pair<QString, bool>> entries;
  const QList<QAction*> actions = main.scenesMenu()->actions();
  // Starts at 3 to pass "Add", "Del last scene" and the separator.
  for (qsizetype i = 3; i < actions.size(); ++i) {
    entries.emplace_back(actions[i]->text(), actions[i]->isChecked());
  }
  return entries;
}

// Adding a scene selects it, so two additions to scene 0 leave 2 checked. Deleting takes away the
// last scene, not the selected one, and then selects the last that remains: with 0 selected out of
// three, scene 2 goes and 1 becomes checked.
TEST_F(MainWindowTest, ScenesMenuFollowsAddDeleteAndSelection) {
  using Entries = std::vector<std::pair<QString, bool>>;
  EXPECT_EQ(SceneEntries(main), (Entries{{"0", true}}));
  main.Action(kCmdAddScene)->trigger();
  main.Action(kCmdAddScene)->trigger();
  EXPECT_EQ(SceneEntries(main), (Entries{{"0", false}, {"1", false}, {"2", true}}));
  main.Action(SelectSceneCommand(0))->trigger();
  EXPECT_EQ(state().scenes.currentScene, 0);
  EXPECT_EQ(SceneEntries(main), (Entries{{"0", true}, {"1", false}, {"2", false}}));
  main.Action(kCmdDeleteLastScene)->trigger();
  EXPECT_EQ(SceneEntries(main), (Entries{{"0", false}, {"1", true}}));
  EXPECT_EQ(main.Action(SelectSceneCommand(1))->data().toInt(), 32955);
  EXPECT_TRUE(main.Action(SelectSceneCommand(1))->isEnabled());
}

TEST_F(MainWindowTest, RecentPacksAreListedUnderTheFileCommands) {
  state().pack.recent[0] = "/p/one.psc";
  state().pack.recent[1] = "/p/two.psc";
  state().pack.recentCount = 2;
  // The entries take their texts from the state only on this call. With a count of 2 the third
  // entry still exists but is hidden.
  main.RefreshMenus();
  EXPECT_EQ(main.Action(kCmdRecentPack1)->text(), "/p/one.psc");
  EXPECT_TRUE(main.Action(kCmdRecentPack1)->isVisible());
  EXPECT_EQ(main.Action(kCmdRecentPack1 + 1)->text(), "/p/two.psc");
  EXPECT_FALSE(main.Action(kCmdRecentPack1 + 2)->isVisible());
}

TEST_F(MainWindowTest, FunctionKeysAndTabLoadSchemesAndCtrlSSaves) {
  main.show();
  struct Step {
    int key;
    Qt::KeyboardModifiers modifiers;
    int schemeIndex;
  };
  // The index counts from 0, so F3 gives 2 and the file winpos3.pwp. Tab steps to the next scheme
  // from wherever the last key left off: 2 becomes 3, and after F5 has set 4 it wraps to 0. The
  // index moves even though no file is found.
  const Step steps[] = {{Qt::Key_F3, Qt::NoModifier, 2},
                        {Qt::Key_Tab, Qt::NoModifier, 3},
                        {Qt::Key_F5, Qt::NoModifier, 4},
                        {Qt::Key_Tab, Qt::NoModifier, 0},  // from scheme 5 back to 1
                        {Qt::Key_F1, Qt::NoModifier, 0}};
  for (const Step& s : steps) {
    QTest::keyClick(&main, Qt::Key(s.key), s.modifiers);
    EXPECT_EQ(state().layout.schemeIndex, s.schemeIndex) << s.key;
    // "Load scheme" ran and found no saved scheme of that number.
    EXPECT_TRUE(
        main.statusBar()->currentMessage().contains(QString("winpos%1.pwp").arg(s.schemeIndex + 1)))
        << main.statusBar()->currentMessage().toStdString();
  }
  // Ctrl+S on a pack that was never saved asks for a name.
  const size_t asked = editor.fixture.dialogs().filtersAsked.size();
  QTest::keyClick(&main, Qt::Key_S, Qt::ControlModifier);
  // S without Ctrl must not save, so the number of questions grows by one and not by two.
  QTest::keyClick(&main, Qt::Key_S);
  EXPECT_EQ(editor.fixture.dialogs().filtersAsked.size(), asked + 1);
}

TEST_F(MainWindowTest, TheTitleIsMarkedWhileThePackDiffersFromTheSavedOne) {
  // The mark works on the title through the frontend, and compares the pack with the saved one on
  // each Tick, which the test calls by hand.
  UnsavedMark mark(state(), editor.frontend, main);
  editor.frontend.SetWindowTitle(Window::kMain, "Quobrastine V2.5.4 # /p/a.psc");
  mark.Tick();
  EXPECT_EQ(main.windowTitle(), "Quobrastine V2.5.4 # /p/a.psc");
  // Any change to the pack's content will do; the position of one object is enough.
  state().scenes.scenes[0].objects[0].posX = 77;
  mark.Tick();
  EXPECT_EQ(main.windowTitle(), "Quobrastine V2.5.4 # /p/a.psc*");
  editor.frontend.SetWindowTitle(Window::kMain, "Quobrastine V2.5.4 # /p/b.psc");
  // A title set while the pack is marked gets its star at once, without waiting for a Tick.
  EXPECT_EQ(main.windowTitle(), "Quobrastine V2.5.4 # /p/b.psc*");
  // Makes the present content the one to compare with, so the next Tick finds no difference and
  // drops the star.
  RememberSavedPack(state());
  mark.Tick();
  EXPECT_EQ(main.windowTitle(), "Quobrastine V2.5.4 # /p/b.psc");
}

TEST_F(MainWindowTest, ClosingAsksAboutUnsavedChangesAndEndsWhenTheyAreSettled) {
  auto* view = new QWidget;
  // A plain widget registered as the 3D view is enough to see whether the owned windows close, and
  // needs no OpenGL context.
  editor.windows.Add(Window::kView3d, view, {});
  main.show();
  view->show();
  state().scenes.scenes[0].objects[0].posX = 77;

  // The dialogs answer from this list instead of showing a question. Cancel refuses the close and
  // must leave both windows open and no quit requested.
  editor.fixture.dialogs().saveChangesReplies = {SaveChangesAnswer::kCancel};
  EXPECT_FALSE(main.close());
  EXPECT_TRUE(main.isVisible());
  EXPECT_TRUE(view->isVisible());
  EXPECT_FALSE(main.quitRequested());

  editor.fixture.dialogs().saveChangesReplies = {SaveChangesAnswer::kDiscard};
  EXPECT_TRUE(main.close());
  EXPECT_FALSE(view->isVisible());  // the owned windows close with it
  EXPECT_TRUE(main.quitRequested());
  // One question for each of the two attempts to close.
  ASSERT_EQ(editor.fixture.dialogs().messages.size(), 2u);
  EXPECT_EQ(editor.fixture.dialogs().messages[0].text, "Save changes to the new pack?");
}

TEST_F(MainWindowTest, AnUntouchedProjectClosesWithoutAQuestionAndSignalsNeverAsk) {
  main.show();
  EXPECT_TRUE(main.close());
  EXPECT_TRUE(editor.fixture.dialogs().messages.empty());

  // The first window has already closed, so a second one on the same state and registry is used
  // for the quit without a question.
  MainWindow other(state(), editor.windows);
  other.show();
  // With this change an ordinary close would ask, which makes the empty list of messages below
  // mean something.
  state().scenes.scenes[0].objects[0].posX = 77;
  other.QuitWithoutQuestion();
  EXPECT_FALSE(other.isVisible());
  EXPECT_TRUE(other.quitRequested());
  EXPECT_TRUE(editor.fixture.dialogs().messages.empty());
}

TEST_F(MainWindowTest, ACloseDuringLongWorkHappensWhenTheWorkEnds) {
  bool busy = true;
  // The check reads `busy` by reference, so changing the variable later ends the work as the
  // window sees it.
  main.SetBusyCheck([&busy] { return busy; });
  main.show();
  // The close is refused but remembered; CloseIfWaiting carries it out once the check says the
  // work is over.
  EXPECT_FALSE(main.close());
  EXPECT_TRUE(main.isVisible());
  busy = false;
  main.CloseIfWaiting();
  // Lets a close that was only posted to the event loop take place before the window is checked.
  QCoreApplication::processEvents();
  EXPECT_FALSE(main.isVisible());
  EXPECT_TRUE(main.quitRequested());
}

// A signal handler may do very little, so the callback is expected from the event loop and not
// from within raise. Events are processed after each signal, which keeps the two in the order they
// were raised.
TEST(QuitSignals, SigtermAndSigintReachTheEventLoop) {
  std::vector<int> received;
  {
    QuitSignals signals([&received](int signal) { received.push_back(signal); });
    // This has to stop the test: without a handler, the SIGTERM below would end the whole test
    // process.
    ASSERT_TRUE(signals.installed());
    std::raise(SIGTERM);
    QCoreApplication::processEvents();
    std::raise(SIGINT);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(received, (std::vector<int>{SIGTERM, SIGINT}));
}

TEST_F(MainWindowTest, OwnedWindowsAreToolWindowsTransientForTheMainWindow) {
  // A local with the main window as its parent. It is destroyed at the end of the test body,
  // before the fixture's main window, and Qt then takes it off the parent's list, so it is not
  // deleted twice.
  QWidget view;
  OwnByMainWindow(view, main, Qt::WindowMaximizeButtonHint);
  main.show();
  view.show();
  // A widget with a parent is normally embedded in it; the Tool type keeps this one a window of
  // its own.
  EXPECT_TRUE(view.isWindow());
  EXPECT_EQ(view.parentWidget(), &main);
  EXPECT_EQ(view.windowType(), Qt::Tool);
  EXPECT_TRUE(view.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(view.windowFlags() & Qt::WindowCloseButtonHint);
  // The native window handle exists only once the widget has been shown, so both windows are shown
  // before the transient parent is compared.
  ASSERT_NE(view.windowHandle(), nullptr);
  EXPECT_EQ(view.windowHandle()->transientParent(), main.windowHandle());
}

}  // namespace
}  // namespace quob
