#pragma once

#include <QComboBox>
#include <QString>
#include <functional>
#include <string_view>

namespace quob {

// The entry of slot `index` in a texture or material list: the decimal index followed by ":" and
// spaces, cut or padded to 4 characters, then at most 96 characters of the slot's name.
QString SlotEntryText(int index, std::string_view name);

// A list of numbered slots (textures, materials) whose entries carry the slots' current names.
// Opening the list rebuilds the entries from the names first, so a name changed elsewhere shows
// at once; a refresh does the same. Only the user's choice (activated) means a new selection.
class SlotList : public QComboBox {
  Q_OBJECT

 public:
  using NameOf = std::function<std::string_view(int slot)>;
  // `label`: the visible label the list stands by, its accessible name.
  SlotList(const QString& label, int count, NameOf nameOf, QWidget* parent = nullptr);

  // Rebuilds the entries from the current names (changing only those that differ) and selects
  // `slot` (none when it is outside the list).
  void Show(int slot);
  // Rebuilds the entries and keeps the selection.
  void Rebuild();

  void showPopup() override;

 private:
  NameOf nameOf_;
};

}  // namespace quob
