#include "ui/editor_frontend.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include "support/test_support.h"

namespace quob {
namespace {

QProgressDialog* OpenProgressDialog() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible()) return d;
  }
  return nullptr;
}

// The progress dialog of long work has a Cancel button; pressing it asks the regeneration to
// stop, and the request ends with the dialog.
TEST(EditorFrontendTest, TheProgressDialogsCancelStopsTheWorkAndEndsWithIt) {
  test::StateFixture f;
  EditorFrontend frontend;
  frontend.Attach(nullptr, &f.state().cancel);
  frontend.Progress("Regenerating textures", 0, 10);
  QTest::qWait(400);  // past the dialog's minimum duration
  frontend.Progress("Regenerating textures", 1, 10);
  QProgressDialog* dialog = OpenProgressDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->labelText(), "Regenerating textures");
  QPushButton* cancel = dialog->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->text(), "Cancel");
  QTest::mouseClick(cancel, Qt::LeftButton);
  EXPECT_TRUE(f.state().cancel.Raised());
  EXPECT_TRUE(frontend.Busy());
  frontend.Progress("Regenerating textures", 10, 10);
  EXPECT_FALSE(frontend.Busy());
  EXPECT_FALSE(f.state().cancel.Raised());
}

// One texture whose regeneration takes a while shows the dialog by itself, step by step.
TEST(EditorFrontendTest, ALongSingleRegenerationShowsItsStepsAndClosesAtTheEnd) {
  test::StateFixture f;
  EditorFrontend frontend;
  frontend.Attach(nullptr, &f.state().cancel);
  frontend.StepProgress(3, 1, 50);
  EXPECT_FALSE(frontend.Busy());  // a quick regeneration shows nothing
  QTest::qWait(350);
  frontend.StepProgress(3, 2, 50);
  ASSERT_TRUE(frontend.Busy());
  QTest::qWait(350);
  frontend.StepProgress(3, 3, 50);
  QProgressDialog* dialog = OpenProgressDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->labelText(), "Regenerating texture 3: step 3 of 50");
  frontend.StepProgress(3, 50, 50);
  EXPECT_FALSE(frontend.Busy());
}

// While the work shows its progress, clicks and keys reach only the dialog: a button elsewhere
// starts nothing inside the work, and works again once the work has ended.
TEST(EditorFrontendTest, InputForOtherWindowsWaitsWhileTheProgressDialogIsUp) {
  test::StateFixture f;
  EditorFrontend frontend;
  frontend.Attach(nullptr, &f.state().cancel);
  QPushButton other("Load pack");
  other.show();
  int clicks = 0;
  QObject::connect(&other, &QPushButton::clicked, [&clicks] { ++clicks; });
  frontend.Progress("Regenerating textures", 0, 10);
  QTest::mouseClick(&other, Qt::LeftButton);
  QTest::keyClick(&other, Qt::Key_Space);
  EXPECT_EQ(clicks, 0);
  frontend.Progress("Regenerating textures", 10, 10);
  QTest::mouseClick(&other, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace quob
