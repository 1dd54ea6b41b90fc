#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "app/project_state.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;

namespace quob {

class ColourSwatch;
class SlotList;
class WindowRegistry;

// The material editor: the current material's colours, power, map and depth, texture stages and
// name, edited in place. "<", ">", the swatches and "reset all params" are commands of its scope
// (Window::kMaterialEditor). The swatches' colour dialog goes through the state's dialogs.
class MaterialEditorWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit MaterialEditorWindow(WindowRegistry& windows);

  // Shows the current material in every control and rebuilds the texture lists from the
  // current names.
  void Refresh();
  // Repaints the three swatches from the current material.
  void DrawSwatches();

  // The swatch colour of a colour: each of red, green and blue as min(trunc(c x 256), 255).
  static QColor SwatchColour(float r, float g, float b);

 private:
  enum Colour { kAmbient, kDiffuse, kSpecular };

  void Build();
  QPushButton* Button(const QString& text, int32_t id, std::function<void()> handler);
  void Choose(int material);
  void StoreSliders();
  void PickColour(int colour);

  WindowRegistry& windows_;
  ProjectState& state_;
  bool refreshing_ = false;

  QLineEdit* number_ = nullptr;
  QComboBox* materials_ = nullptr;
  QLineEdit* name_ = nullptr;
  std::array<ColourSwatch*, 3> swatches_{};
  std::array<std::array<QSlider*, 3>, 3> colourSliders_{};  // [colour][red, green, blue]
  QSlider* power_ = nullptr;
  QComboBox* stage1Mode_ = nullptr;
  SlotList* stage1Texture_ = nullptr;
  QComboBox* stage2Mode_ = nullptr;
  SlotList* stage2Texture_ = nullptr;
  SlotList* map_ = nullptr;
  QSlider* depth_ = nullptr;
};

}  // namespace quob
