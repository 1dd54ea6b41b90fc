#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "app/project_state.h"
#include "scene/object_fields.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;

namespace quob {

class NumberField;
class SlotList;
class WindowRegistry;

// The objects window: the current object of the current scene, edited in place. Its buttons are
// commands of its scope (Window::kObjects), so the main menu and the 3D view reach them too. Its
// close box, moves, pointer focus, pinning and background drag are the shared window
// behaviour's; the wheel steps the focused number field within the field's range.
class ObjectsWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit ObjectsWindow(WindowRegistry& windows);

  // Shows the current object in every control and rebuilds the lists from the current names.
  void Refresh();
  // Only the clone type, count and coefficients.
  void RefreshCloneFields();

  enum SizeAxis { kAxisX, kAxisY, kAxisZ, kAxisAll };
  int sizeAxis() const { return sizeAxis_; }

 private:
  void Build();
  QPushButton* Button(const QString& text, int32_t id, std::function<void()> handler);
  NumberField* ObjectNumber(const QString& label, ObjectField field);

  void Select(int step);
  void RefreshBothWindows();
  void OnPlacementEdited();
  void OnSizeEdited();
  void OnSliderMoved();
  void ChooseAxis(int axis);
  void ShowSize(int32_t size);
  void ShowAxisLabels();
  void OnCloneEdited();
  void ShowObjectsList();

  WindowRegistry& windows_;
  ProjectState& state_;
  bool refreshing_ = false;
  int sizeAxis_ = kAxisX;

  QLineEdit* index_ = nullptr;
  std::array<NumberField*, 3> positions_{};
  QComboBox* type_ = nullptr;
  QPushButton* normal_ = nullptr;
  std::array<QPushButton*, 4> axisButtons_{};
  QSlider* rough_ = nullptr;
  QSlider* exact_ = nullptr;
  NumberField* size_ = nullptr;
  NumberField* gridColumns_ = nullptr;
  NumberField* gridRows_ = nullptr;
  QComboBox* blend_ = nullptr;
  NumberField* repeatU_ = nullptr;
  NumberField* repeatV_ = nullptr;
  SlotList* texture_ = nullptr;
  SlotList* material_ = nullptr;
  QComboBox* cloneType_ = nullptr;
  NumberField* cloneCount_ = nullptr;
  NumberField* coeff1_ = nullptr;
  NumberField* coeff2_ = nullptr;
  QPushButton* localSpace_ = nullptr;
  QPushButton* globalSpace_ = nullptr;
  QPushButton* resetControl_ = nullptr;
  QListWidget* objects_ = nullptr;
  QComboBox* effect_ = nullptr;
};

}  // namespace quob
