#include "ui/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/test_support.h"

namespace quob {
namespace {

// Runs `answer` on the modal dialog as soon as it is open.
void AnswerNextDialog(std::function<void(QWidget*)> answer) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      answer(modal);
    }
  });
  timer->start();
}

class QtDialogsTest : public ::testing::Test {
 protected:
  QWidget owner;
  QtDialogs dialogs{&owner};
};

TEST_F(QtDialogsTest, MessageBoxShowsTextCaptionAndIcon) {
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  AnswerNextDialog([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    text = box->text();
    title = box->windowTitle();
    icon = box->icon();
    box->accept();
  });
  dialogs.ShowMessage("Direct3D9 init error", "DX9ENGINE", MessageIcon::kStop);
  EXPECT_EQ(text, "Direct3D9 init error");
  EXPECT_EQ(title, "DX9ENGINE");
  EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST_F(QtDialogsTest, ConfirmAnswersOkOrCancel) {
  for (bool ok : {true, false}) {
    AnswerNextDialog([ok](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      box->button(ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(dialogs.Confirm("Do yo want to clear scene?", "Attention!!!"), ok);
  }
}

TEST_F(QtDialogsTest, FileDialogsOfferTheFilterAndReturnTheChosenPath) {
  test::TempFolder folder;
  test::WriteFileBytes(folder / "a.ptx", "x");
  QString filter;
  AnswerNextDialog([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    filter = dialog->nameFilters().value(0);
    dialog->setDirectory(QString::fromStdString(folder.path().string()));
    dialog->selectFile("a.ptx");
    static_cast<QDialog*>(dialog)->accept();
  });
  const auto opened = dialogs.OpenFile({"Quobrastine Texture", "*.ptx"}, {});
  EXPECT_EQ(filter, "Quobrastine Texture (*.ptx)");
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(*opened, folder / "a.ptx");

  // Cancelled: nothing.
  AnswerNextDialog([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
  EXPECT_FALSE(dialogs.SaveFile({"Quobrastine texture", "*.ptx"}, {}, "new").has_value());
}

// A file dialog belongs to the owner, but when it closes the keyboard is back in the window and
// the field the user was in, not in the owner.
TEST_F(QtDialogsTest, TheKeyboardGoesBackToTheWindowThatAskedWhenAFileDialogCloses) {
  owner.show();
  QWidget tool;
  auto* field = new QLineEdit(&tool);
  tool.show();
  tool.activateWindow();
  field->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&tool));
  AnswerNextDialog([&](QWidget* w) {
    // The owner takes the keyboard as the dialog goes, as a window manager gives it back.
    QObject::connect(qobject_cast<QDialog*>(w), &QDialog::finished,
                     [&] { owner.activateWindow(); });
    qobject_cast<QDialog*>(w)->reject();
  });
  EXPECT_FALSE(dialogs.SaveFile({"Quobrastine sample", "*.psm"}, {}, "").has_value());
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &tool; }));
  EXPECT_EQ(QApplication::focusWidget(), field);
}

// Several filters, the first selected; the answer says which one the file was chosen with.
TEST_F(QtDialogsTest, AnOpenDialogWithFiltersSaysWhichOneWasSelected) {
  test::TempFolder folder;
  test::WriteFileBytes(folder / "song.v2m", "x");
  QStringList offered;
  QString first;
  AnswerNextDialog([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    offered = dialog->nameFilters();
    first = dialog->selectedNameFilter();
    dialog->selectNameFilter(offered.value(2));
    // Typed as a user would: the dialog may still be reading its folder, which clears a
    // selection made before it is done.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (!name) {
      ADD_FAILURE() << "the dialog has no file name field";
      dialog->reject();
      return;
    }
    name->setText(QString::fromStdString((folder / "song.v2m").string()));
    static_cast<QDialog*>(dialog)->accept();
  });
  const auto chosen =
      dialogs.OpenFileOfType({{"xm", "*.xm"}, {"ogg", "*.ogg"}, {"v2m", "*.v2m"}}, folder.path());
  EXPECT_EQ(offered, (QStringList{"xm (*.xm)", "ogg (*.ogg)", "v2m (*.v2m)"}));
  EXPECT_EQ(first, "xm (*.xm)");
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->path, folder / "song.v2m");
  EXPECT_EQ(chosen->filter, 2);
}

}  // namespace
}  // namespace quob
