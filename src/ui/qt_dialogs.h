/*
 * Implements the Dialogs interface with modal Qt dialogs: a call returns once the user has
 * answered. File and colour choices come back as optionals, empty after a cancel.
 */
#pragma once

#include "platform/desktop/dialogs.h"

class QWidget;

namespace quob {

// Message boxes, file dialogs and the colour dialog of the editor, owned by the main window.
class QtDialogs final : public Dialogs {
 public:
  explicit QtDialogs(QWidget* owner) : owner_(owner) {}

  void ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon) override;
  bool Confirm(std::string_view text, std::string_view caption) override;
  SaveChangesAnswer AskSaveChanges(std::string_view text, std::string_view caption) override;
  std::optional<std::filesystem::path> OpenFile(const FileFilter& filter,
                                                const std::filesystem::path& folder) override;
  // The result carries the position in `filters` of the filter selected when the dialog closed.
  std::optional<ChosenFile> OpenFileOfType(const std::vector<FileFilter>& filters,
                                           const std::filesystem::path& folder) override;
  std::optional<std::filesystem::path> SaveFile(const FileFilter& filter,
                                                const std::filesystem::path& folder,
                                                std::string_view proposedName) override;
  std::optional<Rgb> ChooseColor(Rgb initial) override;

 private:
  // Not owned here. It parents the file and colour dialogs, and a message box when no window of
  // the application is active.
  QWidget* owner_;
};

}  // namespace quob
