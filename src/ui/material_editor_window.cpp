/*
 * Edits the current material in place through one column of controls. Build creates the controls
 * once and wires them; user input goes straight into CurrentMaterial(state_), and Refresh copies
 * the material back into the controls. Sliders emit valueChanged for changes made by code too, so
 * refreshing_ stops StoreSliders from writing while Refresh is still filling them. The combo boxes
 * and the name field use signals that only user input emits and need no such guard. Whatever
 * changes the material or the choice of it from outside the sliders has to be followed by Refresh,
 * because StoreSliders trusts what the sliders show.
 */
#include "ui/material_editor_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "material/material_store.h"
#include "platform/c_text.h"
#include "platform/truncate_int.h"
#include "ui/clipped_content.h"
#include "ui/colour_swatch.h"
#include "ui/command_button.h"
#include "ui/slot_list.h"
#include "ui/tooltip_style.h"
#include "ui/utf8_text.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

namespace quob {

namespace {

// Colour components are shown at trunc(c x 64), so the sliders cover 0 ... 255/64.
constexpr float kColourScale = 64.0f;
constexpr int kSliderMax = 255;
// The name field takes 98 characters; the material line ends the name at ";", so the field
// takes none.
constexpr int kTypedNameLength = 98;

// The position in this table (0 ambient, 1 diffuse, 2 specular) also indexes the names, the swatch
// ids, swatches_ and colourSliders_, so all of them must keep the same order.
ColorValue Material::*const kColours[3] = {&Material::ambient, &Material::diffuse,
                                           &Material::specular};
const char* const kColourNames[3] = {"ambient", "diffuse", "specular"};
const char* const kComponentNames[3] = {"red", "green", "blue"};
constexpr int32_t kSwatchIds[3] = {kMaterialAmbientSwatch, kMaterialDiffuseSwatch,
                                   kMaterialSpecularSwatch};

// Returns a reference so that the same helper serves reading in Refresh and writing in
// StoreSliders. Index 0 is red, 1 is green, and any other value gives blue.
float& Component(ColorValue& c, int k) {
  return k == 0 ? c.r : k == 1 ? c.g : c.b;
}

// 0.5 gives 32 and 1.0 gives 64. A result outside the slider's range, such as 288 for 4.5, is cut
// to the range by QSlider::setValue.
int SliderOf(float component) {
  return TruncateToInt32(double(component * kColourScale));
}

QSlider* ByteSlider() {
  auto* slider = new QSlider(Qt::Horizontal);
  slider->setRange(0, kSliderMax);
  return slider;
}

// Items are added in mode order from 0, so an item's index is the mode number the material stores.
// Both stages take their names from the start of the same table and differ only in how many they
// offer.
QComboBox* ModeList(int count) {
  auto* list = new QComboBox;
  for (int m = 0; m < count; ++m) list->addItem(QString::fromUtf8(kStageModeNames[size_t(m)]));
  return list;
}

}  // namespace

// 0.5 gives 128, while 1.0 gives 256 and is cut to 255. Sliders reach almost 4.0, so components
// from 1.0 upwards all look the same here.
QColor MaterialEditorWindow::SwatchColour(float r, float g, float b) {
  // A negative component (the timeline can set one) shows as 0.
  auto byte = [](float c) { return std::clamp(TruncateToInt32(double(c * 256.0f)), 0, 255); };
  return QColor(byte(r), byte(g), byte(b));
}

MaterialEditorWindow::MaterialEditorWindow(WindowRegistry& windows)
    : QWidget(windows.owner(), Qt::Window), windows_(windows), state_(windows.state()) {
  // Build must come first: Refresh uses the control pointers, which are null until then.
  Build();
  Refresh();
}

QPushButton* MaterialEditorWindow::Button(const QString& text, int32_t id,
                                          std::function<void()> handler) {
  return CommandButton(windows_, Window::kMaterialEditor, text, id, std::move(handler));
}

void MaterialEditorWindow::Build() {
  // The controls live in a body of their own, which a collapsed window cuts off.
  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(4, 4, 4, 4);
  top->setSpacing(3);

  // Which material.
  auto* which = new QHBoxLayout;
  // The returned handler outlives this call, so it copies `by`, and it reads the current material
  // at each click. At material 0, "<" computes -1, which fails the range check.
  auto step = [this](int by) {
    return [this, by] {
      const int next = state_.materials.current + by;
      // At either end the buttons only refresh.
      if (next >= 0 && next < kMaterialCount) Choose(next);
      Refresh();
    };
  };
  which->addWidget(Button("<", kMaterialPrevious, step(-1)));
  which->addWidget(Button(">", kMaterialNext, step(1)));
  number_ = new QLineEdit;
  number_->setReadOnly(true);
  number_->setObjectName("number");
  number_->setMaximumWidth(40);
  which->addWidget(BuddyLabel("№", number_));
  which->addWidget(number_);
  materials_ = new QComboBox;
  materials_->setObjectName("material");
  for (int m = 0; m < kMaterialCount; ++m) materials_->addItem(QString::number(m));
  // activated comes only from a user's choice, so the setCurrentIndex in Refresh does not lead
  // back here. The item index is the material number.
  connect(materials_, &QComboBox::activated, this, [this](int m) {
    if (m < 0) return;
    Choose(m);
    Refresh();
  });
  which->addWidget(BuddyLabel("material", materials_));
  which->addWidget(materials_, 1);
  top->addLayout(which);

  auto* naming = new QHBoxLayout;
  name_ = new QLineEdit;
  name_->setObjectName("name");
  name_->setMaxLength(kTypedNameLength);
  name_->setValidator(new QRegularExpressionValidator(QRegularExpression("[^;]*"), name_));
  // textEdited is not emitted by setText, so a name that Refresh puts in the field is not stored
  // again as if typed.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    SetMaterialName(state_, text.toStdString());
    windows_.Refresh(Window::kObjects);
  });
  naming->addWidget(BuddyLabel("name", name_));
  naming->addWidget(name_, 1);
  top->addLayout(naming);

  // The three colours: a swatch that opens the colour dialog and a slider per component.
  for (int c = 0; c < 3; ++c) {
    auto* box = new QGroupBox(kColourNames[c]);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setVerticalSpacing(0);
    auto* swatch = new ColourSwatch;
    swatch->setObjectName(QString(kColourNames[c]) + " swatch");
    swatch->setAccessibleName(kColourNames[c]);
    SetToolTip(swatch, "click to select color");
    swatches_[size_t(c)] = swatch;
    BindButton(windows_, Window::kMaterialEditor, swatch, kSwatchIds[c],
               [this, c] { PickColour(c); });
    layout->addWidget(swatch, 0, 0, 3, 1, Qt::AlignTop);
    for (int k = 0; k < 3; ++k) {
      QSlider* slider = ByteSlider();
      const QString name = QString(kColourNames[c]) + " " + kComponentNames[k];
      slider->setObjectName(name);
      slider->setAccessibleName(name);
      connect(slider, &QSlider::valueChanged, this, [this] { StoreSliders(); });
      colourSliders_[size_t(c)][size_t(k)] = slider;
      layout->addWidget(BuddyLabel(kComponentNames[k], slider), k, 1);
      layout->addWidget(slider, k, 2);
    }
    top->addWidget(box);
  }

  auto* powerRow = new QHBoxLayout;
  power_ = ByteSlider();
  power_->setObjectName("specular power");
  connect(power_, &QSlider::valueChanged, this, [this] { StoreSliders(); });
  powerRow->addWidget(BuddyLabel("specular power", power_));
  powerRow->addWidget(power_, 1);
  top->addLayout(powerRow);

  // The two multitexture stages.
  auto* stages = new QGroupBox("multitexturing");
  auto* stageLayout = new QGridLayout(stages);
  stageLayout->setContentsMargins(4, 2, 4, 2);
  // Looks the name up in the state at each call, so a list that asks again gets the texture's
  // present name.
  auto textureNames = [this](int slot) {
    return FieldText(state_.textures.slots[size_t(slot)].name);
  };
  stage1Mode_ = ModeList(kStage1ModeCount);
  stage1Mode_->setObjectName("stage 1 mode");
  stage1Mode_->setAccessibleName("1");
  SetToolTip(stage1Mode_, "multitexturing type");
  stage1Texture_ = new SlotList("1 texture", kTextureSlotCount, textureNames);
  stage1Texture_->setObjectName("stage 1 texture");
  stage2Mode_ = ModeList(kStage2ModeCount);
  stage2Mode_->setObjectName("stage 2 mode");
  stage2Mode_->setAccessibleName("2");
  stage2Texture_ = new SlotList("2 texture", kTextureSlotCount, textureNames);
  stage2Texture_->setObjectName("stage 2 texture");
  // Makes the handler for either stage's mode; the member pointer says which field it writes. A
  // negative index must be dropped before the cast, which would turn -1 into mode 255.
  auto storeMode = [this](uint8_t Material::*field) {
    return [this, field](int mode) {
      if (mode < 0) return;
      CurrentMaterial(state_).*field = uint8_t(mode);
      Refresh();
    };
  };
  connect(stage1Mode_, &QComboBox::activated, this, storeMode(&Material::stage1Mode));
  connect(stage2Mode_, &QComboBox::activated, this, storeMode(&Material::stage2Mode));
  // Works like storeMode for the texture slots, with the same need to drop -1 before the cast.
  auto storeTexture = [this](uint8_t Material::*field) {
    return [this, field](int slot) {
      if (slot >= 0) CurrentMaterial(state_).*field = uint8_t(slot);
    };
  };
  connect(stage1Texture_, &QComboBox::activated, this, storeTexture(&Material::stage1Texture));
  connect(stage2Texture_, &QComboBox::activated, this, storeTexture(&Material::stage2Texture));
  stageLayout->addWidget(BuddyLabel("1", stage1Mode_), 0, 0);
  stageLayout->addWidget(stage1Mode_, 0, 1);
  stageLayout->addWidget(stage1Texture_, 0, 2);
  stageLayout->addWidget(BuddyLabel("2", stage2Mode_), 1, 0);
  stageLayout->addWidget(stage2Mode_, 1, 1);
  stageLayout->addWidget(stage2Texture_, 1, 2);
  stageLayout->setColumnStretch(2, 1);
  top->addWidget(stages);

  // The map texture and its depth.
  auto* displace = new QGroupBox("vertex-displace");
  auto* displaceLayout = new QGridLayout(displace);
  displaceLayout->setContentsMargins(4, 2, 4, 2);
  map_ = new SlotList("map", kTextureSlotCount, textureNames);
  map_->setObjectName("map");
  connect(map_, &QComboBox::activated, this, [this](int slot) {
    if (slot >= 0) CurrentMaterial(state_).map = slot;
  });
  depth_ = ByteSlider();
  depth_->setObjectName("depth");
  SetToolTip(depth_, "landscape depth for landcape-objects");
  connect(depth_, &QSlider::valueChanged, this, [this] { StoreSliders(); });
  displaceLayout->addWidget(BuddyLabel("map", map_), 0, 0);
  displaceLayout->addWidget(map_, 0, 1);
  displaceLayout->addWidget(BuddyLabel("depth", depth_), 1, 0);
  displaceLayout->addWidget(depth_, 1, 1);
  displaceLayout->setColumnStretch(1, 1);
  top->addWidget(displace);

  // The sliders still hold the old values after the reset. Without the Refresh, the next slider
  // move would write them back into the material.
  top->addWidget(Button("reset all params", kMaterialResetAll, [this] {
    ResetMaterial(state_);
    DrawSwatches();
    Refresh();
  }));
  top->addStretch(1);
  SetClippedContent(this, body);
}

// Leaves the sliders showing the previous material, so callers must Refresh afterwards; otherwise
// the next slider move would store those values in the new one. Callers also keep the number
// within 0 to kMaterialCount - 1.
void MaterialEditorWindow::Choose(int material) {
  SelectMaterial(state_, material);
  DrawSwatches();
}

void MaterialEditorWindow::StoreSliders() {
  // Refresh sets the sliders one by one, and the first change would otherwise store the remaining
  // sliders' old values over the material being shown.
  if (refreshing_) return;
  // Every slider's value goes into the material at once.
  Material& m = CurrentMaterial(state_);
  for (int c = 0; c < 3; ++c) {
    for (int k = 0; k < 3; ++k) {
      // Moving one slider also brings the other components to the steps their sliders show: 0.3
      // shows as 19 and is stored as 19/64 = 0.296875.
      Component(m.*kColours[c], k) =
          float(colourSliders_[size_t(c)][size_t(k)]->value()) / kColourScale;
    }
  }
  // The power slider runs backwards: position 0 stores 255 and position 255 stores 0. Refresh
  // applies the same subtraction, so a power of 200 shows at 55 and is stored as 200 again.
  m.power = float(kSliderMax - power_->value());
  m.depth = depth_->value();
  DrawSwatches();
}

void MaterialEditorWindow::PickColour(int colour) {
  ColorValue& c = CurrentMaterial(state_).*kColours[colour];
  const QColor shown = SwatchColour(c.r, c.g, c.b);
  // The dialog starts from the clamped swatch colour, so a component of 2.0 is offered as 255.
  // Cancelling returns before any write and keeps the 2.0.
  const std::optional<Rgb> chosen = state_.services.dialogs->ChooseColor(
      Rgb{uint8_t(shown.red()), uint8_t(shown.green()), uint8_t(shown.blue())});
  if (!chosen) return;
  // The dialog may have been answered after another material became current.
  ColorValue& target = CurrentMaterial(state_).*kColours[colour];
  // Dividing by 256 matches SwatchColour, so the swatch shows exactly the chosen byte: 128 is
  // stored as 0.5 and drawn as 128 again.
  target.r = float(chosen->r) / 256.0f;
  target.g = float(chosen->g) / 256.0f;
  target.b = float(chosen->b) / 256.0f;
  DrawSwatches();
  Refresh();
}

void MaterialEditorWindow::DrawSwatches() {
  const Material& m = CurrentMaterial(state_);
  for (int c = 0; c < 3; ++c) {
    const ColorValue& v = m.*kColours[c];
    swatches_[size_t(c)]->SetColour(SwatchColour(v.r, v.g, v.b));
  }
}

void MaterialEditorWindow::Refresh() {
  // The old value is put back at the end instead of false, so a Refresh inside another one leaves
  // the outer guard on.
  const bool was = refreshing_;
  refreshing_ = true;
  const int current = state_.materials.current;
  Material& m = CurrentMaterial(state_);
  map_->Show(m.map);
  stage1Texture_->Show(m.stage1Texture);
  stage2Texture_->Show(m.stage2Texture);
  for (int c = 0; c < 3; ++c) {
    for (int k = 0; k < 3; ++k) {
      colourSliders_[size_t(c)][size_t(k)]->setValue(SliderOf(Component(m.*kColours[c], k)));
    }
  }
  power_->setValue(TruncateToInt32(double(float(kSliderMax) - m.power)));
  depth_->setValue(m.depth);
  number_->setText(QString::number(current));
  // The list follows the number too, so it never names another material than the one edited.
  materials_->setCurrentIndex(current);
  // A stored mode beyond the list shows as no selection. The material keeps that mode until the
  // user picks another, since setCurrentIndex does not emit activated.
  stage1Mode_->setCurrentIndex(m.stage1Mode < kStage1ModeCount ? m.stage1Mode : -1);
  stage2Mode_->setCurrentIndex(m.stage2Mode < kStage2ModeCount ? m.stage2Mode : -1);
  // Material 255 has no name: its field stays empty and takes nothing.
  const bool named = HasMaterialName(current);
  name_->setReadOnly(!named);
  const QString name = named ? FromUtf8(FieldText(m.name)) : QString();
  // setText moves the cursor to the end and drops the undo history, so a field that already shows
  // the name is left alone.
  if (name_->text() != name) name_->setText(name);
  DrawSwatches();
  refreshing_ = was;
}

CreatedWindow CreateMaterialEditorWindow(WindowRegistry& windows) {
  auto* window = new MaterialEditorWindow(windows);
  // The refresh callback holds a plain pointer, so it must not be called once the window is gone.
  return {window, [window] { window->Refresh(); }};
}

}  // namespace quob
