#pragma once

#include "platform/desktop/dialogs.h"

class QWidget;

namespace quob {

// Message boxes, file dialogs and the colour dialog of the editor, owned by the main window.
// While a file dialog is open, `autofocusOff` is 1 (so the pointer moving over other windows
// does not rearrange them); its previous value comes back when the dialog closes.
class QtDialogs final : public Dialogs {
 public:
  QtDialogs(QWidget* owner, int32_t* autofocusOff) : owner_(owner), autofocusOff_(autofocusOff) {}

  void ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon) override;
  bool Confirm(std::string_view text, std::string_view caption) override;
  std::optional<std::filesystem::path> OpenFile(const FileFilter& filter) override;
  std::optional<std::filesystem::path> SaveFile(const FileFilter& filter,
                                                std::string_view proposedName) override;
  std::optional<Rgb> ChooseColor(Rgb initial) override;

 private:
  QWidget* owner_;
  int32_t* autofocusOff_;
};

}  // namespace quob
