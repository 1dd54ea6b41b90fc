#include "ui/qt_dialogs.h"
#include "ui/utf8_text.h"

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

namespace quob {

namespace {

// "Quobrastine Texture (*.ptx)", the form a Qt file dialog's filter takes.
QString FilterText(const FileFilter& filter) {
  return FromUtf8(filter.description) + " (" + FromUtf8(filter.pattern) + ")";
}

std::optional<std::filesystem::path> ChosenPath(const QString& chosen) {
  if (chosen.isEmpty()) return std::nullopt;
  // Paths are bytes on Linux: take the name in the file system's own encoding.
  return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

// The folder a file dialog opens in; empty gives Qt's default, the working folder.
QString FolderText(const std::filesystem::path& folder) {
  return folder.empty() ? QString() : QFile::decodeName(QByteArray::fromStdString(folder.string()));
}

QWidget* MessageOwner(QWidget* owner) {
  // Messages belong to the window the user is working in, as long as it is one of ours.
  QWidget* active = QApplication::activeWindow();
  return active ? active : owner;
}

// The file and colour dialogs belong to the main window, which takes the keyboard when they
// close; the user goes on in the window that asked (the sample generator's Space, a tool
// window's fields), so the keyboard goes back there.
class KeyboardReturn {
 public:
  KeyboardReturn() : window_(QApplication::activeWindow()), widget_(QApplication::focusWidget()) {}
  ~KeyboardReturn() {
    if (!window_) return;
    window_->activateWindow();
    if (widget_ && widget_->window() == window_) widget_->setFocus(Qt::OtherFocusReason);
  }
  KeyboardReturn(const KeyboardReturn&) = delete;
  KeyboardReturn& operator=(const KeyboardReturn&) = delete;

 private:
  QPointer<QWidget> window_, widget_;
};

}  // namespace

void QtDialogs::ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon) {
  QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
  switch (icon) {
    case MessageIcon::kNone:
      qtIcon = QMessageBox::NoIcon;
      break;
    case MessageIcon::kInformation:
      qtIcon = QMessageBox::Information;
      break;
    case MessageIcon::kWarning:
      qtIcon = QMessageBox::Warning;
      break;
    case MessageIcon::kStop:
      qtIcon = QMessageBox::Critical;
      break;
  }
  QMessageBox box(qtIcon, FromUtf8(caption), FromUtf8(text), QMessageBox::Ok, MessageOwner(owner_));
  box.exec();
}

bool QtDialogs::Confirm(std::string_view text, std::string_view caption) {
  QMessageBox box(QMessageBox::Question, FromUtf8(caption), FromUtf8(text),
                  QMessageBox::Ok | QMessageBox::Cancel, MessageOwner(owner_));
  box.setDefaultButton(QMessageBox::Ok);
  return box.exec() == QMessageBox::Ok;
}

SaveChangesAnswer QtDialogs::AskSaveChanges(std::string_view text, std::string_view caption) {
  QMessageBox box(QMessageBox::Question, FromUtf8(caption), FromUtf8(text),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                  MessageOwner(owner_));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveChangesAnswer::kSave;
    case QMessageBox::Discard:
      return SaveChangesAnswer::kDiscard;
    default:
      return SaveChangesAnswer::kCancel;
  }
}

std::optional<std::filesystem::path> QtDialogs::OpenFile(const FileFilter& filter,
                                                         const std::filesystem::path& folder) {
  const KeyboardReturn keyboard;
  QFileDialog dialog(owner_, QString(), FolderText(folder), FilterText(filter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return ChosenPath(dialog.selectedFiles().front());
}

std::optional<ChosenFile> QtDialogs::OpenFileOfType(const std::vector<FileFilter>& filters,
                                                    const std::filesystem::path& folder) {
  QStringList names;
  for (const FileFilter& f : filters) names.push_back(FilterText(f));
  const KeyboardReturn keyboard;
  QFileDialog dialog(owner_, QString(), FolderText(folder));
  dialog.setNameFilters(names);
  if (!names.isEmpty()) dialog.selectNameFilter(names.front());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  std::optional<std::filesystem::path> path = ChosenPath(dialog.selectedFiles().front());
  if (!path) return {};
  return ChosenFile{*path, int(names.indexOf(dialog.selectedNameFilter()))};
}

std::optional<std::filesystem::path> QtDialogs::SaveFile(const FileFilter& filter,
                                                         const std::filesystem::path& folder,
                                                         std::string_view proposedName) {
  const KeyboardReturn keyboard;
  QFileDialog dialog(owner_, QString(), FolderText(folder), FilterText(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The engine asks about an existing file once it knows the name it writes: the extension it
  // appends can make that another file than the one chosen here.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!proposedName.empty()) dialog.selectFile(FromUtf8(proposedName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return ChosenPath(dialog.selectedFiles().front());
}

std::optional<Rgb> QtDialogs::ChooseColor(Rgb initial) {
  const KeyboardReturn keyboard;
  const QColor chosen = QColorDialog::getColor(QColor(initial.r, initial.g, initial.b), owner_);
  if (!chosen.isValid()) return {};
  return Rgb{uint8_t(chosen.red()), uint8_t(chosen.green()), uint8_t(chosen.blue())};
}

}  // namespace quob
