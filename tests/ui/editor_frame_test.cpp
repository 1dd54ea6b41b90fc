// What the frame gives every window: accessible names, the command scopes, the tooltips, Help.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QThread>
#include <QToolTip>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "app/command_ids.h"
#include "platform/desktop/manual.h"
#include "ui/accessible_names.h"
#include "ui/editor_fixture.h"
#include "ui/number_field.h"
#include "ui/tooltip_style.h"

namespace quob {
namespace {

std::vector<std::string> Names(const std::vector<QString>& list) {
  std::vector<std::string> out;
  for (const QString& s : list) out.push_back(s.toStdString());
  return out;
}

TEST(AccessibleNames, ControlsTakeTheirVisibleLabelsAndTheUnnamedAreFound) {
  QWidget window;
  auto* save = new QPushButton("&Save && close", &window);
  auto* check = new QCheckBox("locCS", &window);
  auto* label = new QLabel("&density:", &window);
  auto* slider = new QSlider(&window);
  label->setBuddy(slider);
  auto* box = new QGroupBox("clones", &window);
  auto* field = new NumberField("count", {false, 8, 0, 254}, box);
  auto* named = new QPushButton("<", &window);
  named->setAccessibleName("previous object");
  auto* bare = new QLineEdit(&window);
  bare->setObjectName("bare");
  new QLabel("a plain label", &window);  // not a control: needs no name
  NameControlsByTheirLabels(&window);
  EXPECT_EQ(save->accessibleName(), "Save & close");
  EXPECT_EQ(check->accessibleName(), "locCS");
  EXPECT_EQ(slider->accessibleName(), "density:");
  EXPECT_EQ(box->accessibleName(), "clones");
  EXPECT_EQ(field->accessibleName(), "count");
  EXPECT_EQ(named->accessibleName(), "previous object");  // a window's own name stays
  EXPECT_EQ(Names(ControlsWithoutAccessibleName(&window)),
            (std::vector<std::string>{"QLineEdit \"bare\""}));
}

// Every window that is built, made by its create function and registered as the editor does:
// no control without its label as accessible name, and no id bound twice within one window's
// command scope.
TEST(EditorFrame, EveryBuiltWindowNamesItsControlsAndBindsEachIdOnce) {
  test::EditorFixture editor;
  int built = 0;
  for (const WindowRow& row : kWindowRows) {
    if (!CreateWindowOf(editor.windows, row.window)) continue;
    ++built;
    QWidget* w = editor.windows.widget(row.window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Names(ControlsWithoutAccessibleName(w)), std::vector<std::string>{}) << row.title;
    // Every other window is owned by the main window, which it stays above; a pinnable one has
    // the minimize box that pins it.
    if (row.window != Window::kMain) {
      EXPECT_EQ(w->parentWidget(), editor.windows.owner()) << row.title;
      EXPECT_EQ(w->windowType(), Qt::Tool) << row.title;
      EXPECT_EQ(bool(w->windowFlags() & Qt::WindowMinimizeButtonHint), row.pinnedByte >= 0)
          << row.title;
      EXPECT_EQ(bool(w->windowFlags() & Qt::WindowMaximizeButtonHint), row.maximizeBox)
          << row.title;
    }
  }
  EXPECT_GE(built, 3);
  EXPECT_EQ(editor.windows.commands().clashes(), 0);
  EXPECT_TRUE(editor.windows.commands().IsBound(Window::kMain, kCmdRecentPack4));
}

TEST(EditorFrame, TooltipsShowAtOnceWhiteOnBlackAndWrapAt100Pixels) {
  ApplyToolTipStyle(*qApp);
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 0);
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay), 0);
  EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(Qt::black));
  EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipText), QColor(Qt::white));
  EXPECT_TRUE(qApp->styleSheet().contains("max-width: 100px"));
  QPushButton button("...");
  SetToolTip(&button, "click to load <sound> file");
  EXPECT_EQ(button.toolTip(), "<p>click to load &lt;sound&gt; file</p>");
}

// Help starts the desktop's browser on the manual the build made: a stand-in "xdg-open" on PATH
// writes down what it was asked to open.
TEST(EditorFrame, HelpOpensTheManualInTheBrowser) {
  test::TempFolder bin;
  const std::filesystem::path opened = bin / "opened.txt";
  {
    std::ofstream script(bin / "xdg-open");
    script << "#!/bin/sh\nprintf '%s' \"$1\" > '" << opened.string() << ".part'\nmv '"
           << opened.string() << ".part' '" << opened.string() << "'\n";
  }
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (bin.path().string() + ":" + path).c_str(), 1);
  test::TempFolder home;
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);

  test::EditorFixture editor{{Window::kMain}};
  editor.state().programFolder = ProgramFolder::ForCurrentUser();
  editor.main().Command(kCmdHelp);
  for (int i = 0; i < 500 && !std::filesystem::exists(opened); ++i) QThread::msleep(10);
  setenv("PATH", path.c_str(), 1);
  ASSERT_TRUE(std::filesystem::exists(opened)) << "xdg-open was not started";
  const std::filesystem::path manual = test::ReadFileBytes(opened);
  EXPECT_EQ(manual.filename(), kManualFileName);
  EXPECT_TRUE(editor.fixture.dialogs().messages.empty());
  // The page has a section for each window and one for the command-line tool.
  const std::string html = test::ReadFileBytes(manual);
  for (const char* id :
       {"getting-started", "the-main-window-and-its-menus", "window-layout-schemes", "the-3d-view",
        "the-texture-view", "the-texture-editor", "the-objects-window", "the-modifiers-window",
        "the-material-editor", "the-tracker", "the-sample-generator", "the-command-line-tool",
        "files"}) {
    EXPECT_NE(html.find(std::string("<h2 id=\"") + id + "\""), std::string::npos) << id;
  }
  EXPECT_NE(html.find("<table>"), std::string::npos);

  // Without the manual the user is told so.
  test::TempFolder empty;
  editor.state().programFolder = ProgramFolder(empty.path(), {});
  editor.main().Command(kCmdHelp);
  ASSERT_EQ(editor.fixture.dialogs().messages.size(), 1u);
  EXPECT_EQ(editor.fixture.dialogs().messages[0].caption, "Help");
}

}  // namespace
}  // namespace quob
