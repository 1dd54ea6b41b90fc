/*
 * Shows and edits the current object of the current scene, with its clone settings and effect, and
 * lists the scene's objects. Build creates and connects the widgets once; their handlers write
 * straight into the shared ProjectState, and Refresh copies the state back into the widgets.
 * Handlers look the current object up again on each run, because the selection changes between
 * runs. refreshing_ is raised while code moves the sliders or refreshes the whole window, so that
 * showing a value does not store it. Selecting or moving an object here refreshes the modifiers
 * window as well.
 */
#include "ui/objects_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "material/material_store.h"
#include "menu/object_menu.h"
#include "platform/c_text.h"
#include "render/dragging.h"
#include "render/effect_loading.h"
#include "render/view_editing.h"
#include "scene/clone_expansion.h"
#include "scene/group_operations.h"
#include "scene/object_operations.h"
#include "scene/object_tables.h"
#include "scene/scene_access.h"
#include "scene/undo_snapshots.h"
#include "ui/clipped_content.h"
#include "ui/command_button.h"
#include "ui/log_list.h"
#include "ui/number_field.h"
#include "ui/slot_list.h"
#include "ui/tooltip_style.h"
#include "ui/utf8_text.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

namespace quob {

namespace {

constexpr int kMaxCloneCount = 254;
constexpr int kNumberWidth = 64;  // pixels: room for "-32000"
// Typed clone values are taken only within these; the wheel keeps to the fields' ranges.
constexpr int32_t kTypedCoefficientLimit = 19999;
const NumberFormat kCloneCountFormat{true, 32, 0, kMaxCloneCount};
const NumberFormat kCoefficientFormat{true, 32, 0, 32000};

// Takes sign, width and range from the field table, so a field on screen reads and limits numbers
// as the stored field does. The values must stand in NumberFormat's order.
NumberFormat FormatOf(ObjectField f) {
  const ObjectFieldInfo& info = FieldInfo(f);
  return {info.isSigned, info.bits, info.min, info.max};
}

QString TypeName(int type) {
  // A type outside the table is shown by its number instead of being used as an index.
  if (type >= 0 && type < kObjectTypeCount)
    return QString::fromUtf8(kObjectTypes[size_t(type)].name);
  return "type " + QString::number(type);
}

// An entry of the objects list: "2:torus", then the object's texture and material names when
// they have one, and a mark on the copies that a clone layout writes again at every frame.
QString ObjectListEntry(const ProjectState& state, const Scene& scene, int index) {
  const SceneObject& o = scene.objects[size_t(index)];
  QString entry = QString::number(index) + ":" + TypeName(o.type);
  // Texture numbers from kTextureSlotCount up have no slot to take a name from, and a slot with an
  // empty name adds nothing to the entry.
  if (o.texture < kTextureSlotCount) {
    const std::string_view name = FieldText(state.textures.slots[o.texture].name);
    if (!name.empty()) entry += "  tex " + FromUtf8(name);
  }
  if (HasMaterialName(o.material)) {
    const std::string_view name = FieldText(state.materials.records[o.material].name);
    if (!name.empty()) entry += "  mat " + FromUtf8(name);
  }
  // An object that is no copy gives its own index back. If object 5 is a copy made from object 2,
  // its entry ends in "(clone copy of 2)".
  const int source = EditableObjectOf(scene, index);
  if (source != index) entry += "  (clone copy of " + QString::number(source) + ")";
  return entry;
}

// Items are added in table order, so the list's index is the value to store. The table must hold
// at least count names.
QComboBox* NamedList(const char* const* names, int count) {
  auto* list = new QComboBox;
  for (int i = 0; i < count; ++i) list->addItem(QString::fromUtf8(names[i]));
  return list;
}

}  // namespace

ObjectsWindow::ObjectsWindow(WindowRegistry& windows)
    : QWidget(windows.owner(), Qt::Window), windows_(windows), state_(windows.state()) {
  // Refresh uses the widgets that Build creates, so the order is fixed.
  Build();
  Refresh();
}

// The label serves as the accessible name; the object name, the number format and the range come
// from the field table.
NumberField* ObjectsWindow::ObjectNumber(const QString& label, ObjectField field) {
  auto* number = new NumberField(label, FormatOf(field));
  number->setObjectName(FieldInfo(field).name);
  number->setMaximumWidth(kNumberWidth);
  return number;
}

QPushButton* ObjectsWindow::Button(const QString& text, int32_t id, std::function<void()> handler) {
  return CommandButton(windows_, Window::kObjects, text, id, std::move(handler));
}

void ObjectsWindow::Build() {
  // s names the project state itself and not a local copy, so the lambdas that capture it by
  // reference can still run after Build has returned.
  ProjectState& s = state_;
  // The controls live in a body of their own, which a collapsed window cuts off.
  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(4, 4, 4, 4);
  top->setSpacing(3);

  // Object operations, the index and the selection buttons.
  auto* operations = new QHBoxLayout;
  // The button offers no choice of type: it runs the sphere's create command, and the type list
  // below can change the type afterwards.
  operations->addWidget(
      Button("Create", kObjectsCreate, [&s] { CreateObjectCommand(s, kCmdCreateSphere); }));
  operations->addWidget(Button("Copy", kObjectsCopy, [&s] { CopyObjectCommand(s); }));
  operations->addWidget(Button("Delete", kObjectsDelete, [&s] { DeleteObjectCommand(s); }));
  index_ = new QLineEdit;
  index_->setReadOnly(true);
  index_->setMaximumWidth(40);
  operations->addWidget(BuddyLabel("№", index_));
  operations->addWidget(index_);
  top->addLayout(operations);

  auto* selection = new QHBoxLayout;
  const struct {
    const char* text;
    int32_t id;
    ObjectStep step;
  } steps[] = {{"|<", kObjectsSelectFirst, ObjectStep::kFirst},
               {"<", kObjectsSelectPrevious, ObjectStep::kPrevious},
               {">", kObjectsSelectNext, ObjectStep::kNext},
               {">|", kObjectsSelectLast, ObjectStep::kLast}};
  for (const auto& step : steps) {
    const int which = int(step.step);
    selection->addWidget(Button(step.text, step.id, [this, which] { Select(which); }));
  }
  top->addLayout(selection);

  // Position, type and normal mode.
  auto* position = new QHBoxLayout;
  const char* axes[] = {"x", "y", "z"};
  for (size_t a = 0; a < positions_.size(); ++a) {
    positions_[a] = ObjectNumber(axes[a], kPositionFields[a]);
    position->addWidget(BuddyLabel(axes[a], positions_[a]));
    position->addWidget(positions_[a]);
    // Typing and the wheel emit textEdited, while setValue does not, so Refresh can fill these
    // fields without storing them or taking undo snapshots.
    connect(positions_[a], &QLineEdit::textEdited, this, [this] { OnPlacementEdited(); });
  }
  top->addLayout(position);

  auto* kind = new QHBoxLayout;
  type_ = new QComboBox;
  for (const ObjectTypeInfo& t : kObjectTypes) type_->addItem(QString::fromUtf8(t.name));
  type_->setObjectName("type");
  // The list is filled in table order, so its index is the type number. The full Refresh is needed
  // because the objects list names the type too.
  connect(type_, &QComboBox::activated, this, [this](int type) {
    CurrentObject(state_).type = uint8_t(type);
    Refresh();
  });
  kind->addWidget(BuddyLabel("object type", type_));
  kind->addWidget(type_, 1);
  normal_ = Button("", kObjectsNormalMode, [this] { CycleNormalMode(state_); });
  normal_->setObjectName("normal");
  // Buttons whose text shows a state keep the name of what they are.
  normal_->setAccessibleName("normal");
  kind->addWidget(normal_);
  top->addLayout(kind);

  // Size of the chosen axis: the field and the two sliders.
  auto* sizeBox = new QGroupBox("size:");
  auto* sizeLayout = new QGridLayout(sizeBox);
  sizeLayout->setContentsMargins(4, 2, 4, 2);
  const char* axisNames[] = {"x", "y", "z", "all"};
  const int32_t axisIds[] = {kObjectsSizeAxisX, kObjectsSizeAxisY, kObjectsSizeAxisZ,
                             kObjectsSizeAxisAll};
  for (int a = 0; a < 4; ++a) {
    axisButtons_[size_t(a)] = Button(axisNames[a], axisIds[a], [this, a] { ChooseAxis(a); });
    axisButtons_[size_t(a)]->setObjectName(QString("size axis ") + axisNames[a]);
    axisButtons_[size_t(a)]->setAccessibleName(axisNames[a]);
    sizeLayout->addWidget(axisButtons_[size_t(a)], 0, a);
  }
  // One field stands for whichever axis is chosen, so it uses the range of sizeX for all of them.
  size_ = new NumberField(
      "size", {true, 16, FieldInfo(ObjectField::kSizeX).min, FieldInfo(ObjectField::kSizeX).max});
  size_->setObjectName("size");
  connect(size_, &QLineEdit::textEdited, this, [this] { OnSizeEdited(); });
  sizeLayout->addWidget(BuddyLabel("size", size_), 1, 0);
  sizeLayout->addWidget(size_, 1, 1, 1, 3);
  rough_ = new QSlider(Qt::Horizontal);
  // The two sliders split a size into rough * 256 + exact. At their right ends they give 127 * 256
  // + 255 = 32767, the largest signed 16-bit number.
  rough_->setRange(0, 127);
  rough_->setObjectName("rough");
  SetToolTip(rough_, "Rough adjustment");
  exact_ = new QSlider(Qt::Horizontal);
  exact_->setRange(0, 255);
  exact_->setObjectName("exact");
  SetToolTip(exact_, "Exact adjustment");
  for (QSlider* slider : {rough_, exact_}) {
    // valueChanged is emitted when code moves a slider as well, unlike textEdited, which is why
    // OnSliderMoved has to check refreshing_.
    connect(slider, &QSlider::valueChanged, this, [this] { OnSliderMoved(); });
  }
  sizeLayout->addWidget(BuddyLabel("rough", rough_), 2, 0);
  sizeLayout->addWidget(rough_, 2, 1, 1, 3);
  sizeLayout->addWidget(BuddyLabel("exact", exact_), 3, 0);
  sizeLayout->addWidget(exact_, 3, 1, 1, 3);
  top->addWidget(sizeBox);

  // Grid, blend and mosaic.
  auto* grid = new QHBoxLayout;
  gridColumns_ = ObjectNumber("grid", ObjectField::kGridColumns);
  gridRows_ = ObjectNumber("rows", ObjectField::kGridRows);
  // Each field is the other's partner, so the wheel works the pair from either side. The partner
  // is written by TypeValue, which does not pass the number on, so the two cannot call each other
  // in a loop.
  gridColumns_->setPartner(gridRows_);
  gridRows_->setPartner(gridColumns_);
  grid->addWidget(BuddyLabel("grid", gridColumns_));
  grid->addWidget(gridColumns_);
  grid->addWidget(BuddyLabel("rows", gridRows_));
  grid->addWidget(gridRows_);
  top->addLayout(grid);

  auto* mosaic = new QHBoxLayout;
  repeatU_ = ObjectNumber("Mosaic U", ObjectField::kRepeatU);
  repeatV_ = ObjectNumber("V", ObjectField::kRepeatV);
  SetToolTip(repeatU_, "U-axis texture repeat");
  SetToolTip(repeatV_, "V-axis texture repeat");
  repeatU_->setPartner(repeatV_);
  repeatV_->setPartner(repeatU_);
  mosaic->addWidget(BuddyLabel("Mosaic U", repeatU_));
  mosaic->addWidget(repeatU_);
  mosaic->addWidget(BuddyLabel("V", repeatV_));
  mosaic->addWidget(repeatV_);
  top->addLayout(mosaic);
  for (NumberField* field : {gridColumns_, gridRows_, repeatU_, repeatV_}) {
    connect(field, &QLineEdit::textEdited, this, [this] { OnPlacementEdited(); });
  }
  // A text that stored nothing (a grid count of 0, not a number) gives way to what is stored
  // once the field is left.
  for (NumberField* field : {positions_[0], positions_[1], positions_[2], gridColumns_, gridRows_,
                             repeatU_, repeatV_, size_}) {
    connect(field, &QLineEdit::editingFinished, this, [this] { Refresh(); });
  }

  auto* blendRow = new QHBoxLayout;
  blend_ = NamedList(kBlendNames.data(), kBlendModeCount);
  blend_->setObjectName("blend");
  SetToolTip(blend_, "object tranparecy type");
  connect(blend_, &QComboBox::activated, this,
          [this](int blend) { CurrentObject(state_).blend = uint8_t(blend); });
  blendRow->addWidget(BuddyLabel("blend:", blend_));
  blendRow->addWidget(blend_, 1);
  top->addLayout(blendRow);

  // Texture and material: the lists carry the slots' current names.
  auto* slots = new QGridLayout;
  texture_ = new SlotList("texure", kTextureSlotCount, [this](int slot) {
    return FieldText(state_.textures.slots[size_t(slot)].name);
  });
  texture_->setObjectName("texure");
  connect(texture_, &QComboBox::activated, this, [this](int slot) {
    // Without this return an index of -1 would be stored as 255, since the cast to uint8_t wraps.
    if (slot < 0) return;
    CurrentObject(state_).texture = uint8_t(slot);
    ShowObjectsList();  // its entries name the objects' textures
  });
  material_ = new SlotList("material", kNamedMaterialCount, [this](int slot) {
    return FieldText(state_.materials.records[size_t(slot)].name);
  });
  material_->setObjectName("material");
  connect(material_, &QComboBox::activated, this, [this](int slot) {
    if (slot < 0) return;
    CurrentObject(state_).material = uint8_t(slot);
    ShowObjectsList();
  });
  slots->addWidget(BuddyLabel("texure", texture_), 0, 0);
  slots->addWidget(texture_, 0, 1);
  slots->addWidget(BuddyLabel("material", material_), 1, 0);
  slots->addWidget(material_, 1, 1);
  slots->setColumnStretch(1, 1);
  top->addLayout(slots);

  // Clones.
  auto* clones = new QGroupBox("clones");
  auto* cloneLayout = new QGridLayout(clones);
  cloneLayout->setContentsMargins(4, 2, 4, 2);
  cloneType_ = NamedList(kCloneTypeNames.data(), kCloneTypeCount);
  cloneType_->setObjectName("clone type");
  connect(cloneType_, &QComboBox::activated, this, [this](int type) {
    Scene& scene = CurrentScene(state_);
    scene.clones[scene.currentObject].type = uint8_t(type);
  });
  cloneLayout->addWidget(BuddyLabel("type", cloneType_), 0, 0);
  cloneLayout->addWidget(cloneType_, 0, 1, 1, 3);
  cloneCount_ = new NumberField("count", kCloneCountFormat);
  cloneCount_->setObjectName("clone count");
  auto stepCount = [this](int by) {
    Scene& scene = CurrentScene(state_);
    CloneSettings& c = scene.clones[scene.currentObject];
    // The sum is an int, so stepping down from 0 gives -1 and is held at 0 instead of wrapping to
    // 255. Stepping up stops at 254.
    c.count = uint8_t(std::clamp(int(c.count) + by, 0, kMaxCloneCount));
    RefreshCloneFields();
  };
  cloneLayout->addWidget(BuddyLabel("count", cloneCount_), 1, 0);
  cloneLayout->addWidget(cloneCount_, 1, 1);
  cloneLayout->addWidget(Button("–", kObjectsCloneCountDown, [stepCount] { stepCount(-1); }), 1, 2);
  cloneLayout->addWidget(Button("+", kObjectsCloneCountUp, [stepCount] { stepCount(1); }), 1, 3);
  coeff1_ = new NumberField("coeffs", kCoefficientFormat);
  coeff1_->setObjectName("coefficient 1");
  coeff2_ = new NumberField("coeffs 2", kCoefficientFormat);
  coeff2_->setObjectName("coefficient 2");
  cloneLayout->addWidget(BuddyLabel("coeffs", coeff1_), 2, 0);
  cloneLayout->addWidget(coeff1_, 2, 1);
  cloneLayout->addWidget(BuddyLabel("coeffs 2", coeff2_), 2, 2);
  cloneLayout->addWidget(coeff2_, 2, 3);
  for (NumberField* field : {cloneCount_, coeff1_, coeff2_}) {
    connect(field, &QLineEdit::textEdited, this, [this] { OnCloneEdited(); });
    // Once a field is left, a number that was refused gives way to the stored one; redrawing the
    // clone fields is enough for that.
    connect(field, &QLineEdit::editingFinished, this, [this] { RefreshCloneFields(); });
  }
  top->addWidget(clones);

  // Control object.
  auto* groups = new QGroupBox("groups");
  auto* groupLayout = new QGridLayout(groups);
  groupLayout->setContentsMargins(4, 2, 4, 2);
  groupLayout->addWidget(Button("Set ctrl obj", kObjectsSetControlObject,
                                [this] {
                                  // The next pick in the 3D view names the control
                                  // object.
                                  state_.view.controlPickPending = 1;
                                  state_.view.cursorState = 2;
                                  Refresh();
                                }),
                         0, 0);
  localSpace_ = Button("locCS", kObjectsLocalControlSpace, [this] {
    UseLocalControlSpace(state_);
    Refresh();
  });
  globalSpace_ = Button("glCS", kObjectsGlobalControlSpace, [this] {
    UseGlobalControlSpace(state_);
    Refresh();
  });
  resetControl_ = Button("Reset ctrl obj", kObjectsResetControlObject, [this] {
    ResetControlObject(state_);
    Refresh();
  });
  localSpace_->setAccessibleName("locCS");
  globalSpace_->setAccessibleName("glCS");
  groupLayout->addWidget(localSpace_, 0, 1);
  groupLayout->addWidget(globalSpace_, 0, 2);
  groupLayout->addWidget(resetControl_, 1, 0, 1, 3);
  top->addWidget(groups);

  // The scene's objects, last first, and the moves.
  objects_ = new QListWidget;
  objects_->setObjectName("objects list");
  objects_->setMinimumHeight(80);
  connect(objects_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Refresh may change the current row while it fills the list, and that must not count as a
    // selection. Row -1 stands for no current row.
    if (refreshing_ || row < 0) return;
    const Scene& scene = CurrentScene(state_);
    // The list runs from the last object to the first: with 6 objects, row 0 is object 5 and row 5
    // is object 0.
    SelectObject(state_, scene.objectCount - 1 - row);
    RefreshBothWindows();
  });
  top->addWidget(BuddyLabel("objects list/log:", objects_));
  top->addWidget(objects_, 1);
  auto* moves = new QHBoxLayout;
  moves->addWidget(Button("up", kObjectsMoveUp, [this] {
    MoveObjectUp(state_);
    RefreshBothWindows();
  }));
  moves->addWidget(Button("down", kObjectsMoveDown, [this] {
    MoveObjectDown(state_);
    RefreshBothWindows();
  }));
  top->addLayout(moves);

  // Shader effect: stored only when the user chooses it.
  auto* effects = new QHBoxLayout;
  effect_ = new QComboBox;
  effect_->setObjectName("shader effects");
  connect(effect_, &QComboBox::activated, this, [this](int entry) {
    // The entry's index is stored as the effect number. Refresh shows a number beyond the list as
    // no choice but leaves it stored, so it is kept until the user picks another entry.
    Scene& scene = CurrentScene(state_);
    if (entry >= 0) scene.effects[scene.currentObject] = uint8_t(entry);
  });
  effects->addWidget(BuddyLabel("shader effects", effect_));
  effects->addWidget(effect_, 1);
  top->addLayout(effects);
  SetClippedContent(this, body);
}

// For changes that can make another object current: the modifiers window shows the current
// object's stack, so it would otherwise go on showing the previous one.
void ObjectsWindow::RefreshBothWindows() {
  Refresh();
  windows_.Refresh(Window::kModifiers);
}

// The selection has to be stepped first, because the calls after it work from the new current
// object.
void ObjectsWindow::Select(int step) {
  StepObjectSelection(state_, ObjectStep(step));
  Refresh();
  RefreshDragAnchors(state_);
  windows_.Refresh(Window::kModifiers);
}

// Runs for an edit in any of the seven fields and stores all seven, because the connection does
// not say which one changed.
void ObjectsWindow::OnPlacementEdited() {
  // Grid, mosaic and position, each stored from its fields after a snapshot of what was there;
  // a snapshot after the positions too. Snapshots that hold nothing new are not written.
  SceneObject& o = CurrentObject(state_);
  auto store = [&o](NumberField* field, ObjectField f) {
    const int32_t value = field->value();
    // An emptied field reads as 0. For a field that refuses 0 the stored value is kept, so
    // clearing the text to type a new count does not store a count of 0 in between.
    if (FieldInfo(f).zeroRefused && value == 0) return;
    SetFieldValue(o, f, value);
  };
  TakeUndoSnapshot(state_);
  store(gridColumns_, ObjectField::kGridColumns);
  store(gridRows_, ObjectField::kGridRows);
  TakeUndoSnapshot(state_);
  store(repeatU_, ObjectField::kRepeatU);
  store(repeatV_, ObjectField::kRepeatV);
  TakeUndoSnapshot(state_);
  for (size_t a = 0; a < positions_.size(); ++a) store(positions_[a], kPositionFields[a]);
  RefreshDragAnchors(state_);
  TakeUndoSnapshot(state_);
}

void ObjectsWindow::OnSizeEdited() {
  // Taken before the write; afterwards the size being replaced would already be gone from the
  // object.
  TakeUndoSnapshot(state_);
  const int32_t size = size_->value();
  SceneObject& o = CurrentObject(state_);
  for (int a = 0; a < 3; ++a) {
    // With sizeAxis_ at 1 only kSizeFields[1] is written; with kAxisAll the same number goes into
    // all three, and their former proportions are lost.
    if (sizeAxis_ == a || sizeAxis_ == kAxisAll) SetFieldValue(o, kSizeFields[size_t(a)], size);
  }
  const bool was = refreshing_;
  // Without the flag the first setValue would run OnSliderMoved while the other slider still
  // stands at its old place. Going from 300 (1 and 44) to 600 (2 and 88) would then store 2 * 256
  // + 44 = 556 on the way.
  refreshing_ = true;
  rough_->setValue(size / 256);
  exact_->setValue(size % 256);
  refreshing_ = was;
}

void ObjectsWindow::OnSliderMoved() {
  if (refreshing_) return;
  // Joins the two parts again: rough 2 and exact 88 give 2 * 256 + 88 = 600.
  const int32_t size = rough_->value() * 256 + exact_->value();
  SceneObject& o = CurrentObject(state_);
  for (int a = 0; a < 3; ++a) {
    if (sizeAxis_ == a || sizeAxis_ == kAxisAll) SetFieldValue(o, kSizeFields[size_t(a)], size);
  }
  // setValue emits no textEdited, so this does not lead on to OnSizeEdited.
  size_->setValue(size);
}

void ObjectsWindow::ShowSize(int32_t size) {
  // Refresh calls this with the flag already raised. Setting it to false at the end would leave
  // the rest of that Refresh, the objects list included, without its protection.
  const bool was = refreshing_;
  refreshing_ = true;
  size_->setValue(size);
  // The sliders cannot stand below 0: a negative size (from the timeline or a file) shows them
  // at 0.
  rough_->setValue(size / 256);
  // C++ division truncates toward zero, so -300 splits into -1 and -44; both are below the
  // sliders' range and QSlider raises them to 0.
  exact_->setValue(size % 256);
  refreshing_ = was;
}

void ObjectsWindow::ShowAxisLabels() {
  const char* names[] = {"x", "y", "z", "all"};
  for (int a = 0; a < 4; ++a) {
    const QString name = names[a];
    axisButtons_[size_t(a)]->setText(a == sizeAxis_ ? "[" + name + "]" : name);
  }
}

// Changes what the size field and sliders stand for, not the object: nothing is stored until one
// of them is edited.
void ObjectsWindow::ChooseAxis(int axis) {
  sizeAxis_ = axis;
  const SceneObject& o = CurrentObject(state_);
  if (axis == kAxisAll) {
    // Sizes of 100, 200 and 330 show 630 / 3 = 210, with any remainder dropped. The cast makes the
    // sum a 32-bit one.
    ShowSize((int32_t{o.sizeX} + o.sizeY + o.sizeZ) / 3);
  } else {
    ShowSize(FieldValue(o, kSizeFields[size_t(axis)]));
  }
  ShowAxisLabels();
}

// Stores each of the three values on its own, so one that is out of range does not hold back the
// others.
void ObjectsWindow::OnCloneEdited() {
  Scene& scene = CurrentScene(state_);
  CloneSettings& c = scene.clones[scene.currentObject];
  auto typed = [](NumberField* field, int32_t* value) {
    // value() alone would give 0 for a text that is no number, and 0 passes the range tests below;
    // a field emptied for retyping would then overwrite its stored value.
    if (!field->holdsNumber()) return false;
    *value = field->value();
    return true;
  };
  int32_t v = 0;
  if (typed(coeff1_, &v) && v >= -kTypedCoefficientLimit && v <= kTypedCoefficientLimit)
    c.coeff1 = int16_t(v);
  if (typed(coeff2_, &v) && v >= -kTypedCoefficientLimit && v <= kTypedCoefficientLimit)
    c.coeff2 = int16_t(v);
  // The limit applies to the object's index plus the count: for object 250 a count of 3 is stored,
  // as 253 is below 254, and a count of 4 is refused. Any count that passes also fits into
  // uint8_t.
  if (typed(cloneCount_, &v) && v >= 0 && scene.currentObject + v < kMaxCloneCount)
    c.count = uint8_t(v);
}

void ObjectsWindow::RefreshCloneFields() {
  const Scene& scene = CurrentScene(state_);
  const CloneSettings& c = scene.clones[scene.currentObject];
  // A type beyond the table shows as no choice, and the stored type stays as it is.
  cloneType_->setCurrentIndex(c.type < kCloneTypeCount ? c.type : -1);
  cloneCount_->setValue(c.count);
  coeff1_->setValue(c.coeff1);
  coeff2_->setValue(c.coeff2);
}

void ObjectsWindow::ShowObjectsList() {
  const Scene& scene = CurrentScene(state_);
  const int count = scene.objectCount;
  // Rows are reversed as in the selection handler, so with 6 objects and object 1 current, row 4
  // is marked.
  ShowEntries(
      objects_, count,
      [this, &scene, count](int row) { return ObjectListEntry(state_, scene, count - 1 - row); },
      count - 1 - scene.currentObject);
}

void ObjectsWindow::Refresh() {
  const bool was = refreshing_;
  refreshing_ = true;
  const Scene& scene = CurrentScene(state_);
  // currentObject must already be a valid index, since the object, its clone settings and its
  // effect are all read by it.
  const SceneObject& o = scene.objects[scene.currentObject];
  RefreshCloneFields();
  localSpace_->setText(o.ctrlMode == 1 ? "*locCS" : "locCS");
  globalSpace_->setText(o.ctrlMode == 2 ? "*glCS" : "glCS");
  // Mode 0 means there is nothing to reset, so the button is hidden; the star marks modes 1 and 2
  // on their own buttons.
  resetControl_->setVisible(o.ctrlMode != 0);
  for (size_t a = 0; a < positions_.size(); ++a) {
    positions_[a]->setValue(FieldValue(o, kPositionFields[a]));
  }
  gridColumns_->setValue(o.gridColumns);
  gridRows_->setValue(o.gridRows);
  repeatU_->setValue(o.repeatU);
  repeatV_->setValue(o.repeatV);
  // "all" shows sizeX here; only the axis button shows the average.
  ShowSize(FieldValue(o, kSizeFields[size_t(sizeAxis_ == kAxisAll ? kAxisX : sizeAxis_)]));
  ShowAxisLabels();
  type_->setCurrentIndex(o.type < kObjectTypeCount ? o.type : -1);
  blend_->setCurrentIndex(o.blend < kBlendModeCount ? o.blend : -1);
  const int entries = 1 + state_.effects.listedFiles;
  // The list has one entry besides the listed files, so 3 files make 4 entries. It is refilled
  // when that number changes, and an ordinary refresh leaves its items alone.
  if (effect_->count() != entries) {
    effect_->clear();
    for (int e = 0; e < entries; ++e)
      effect_->addItem(FromUtf8(EffectListEntry(state_.effects, e)));
  }
  const int effect = scene.effects[scene.currentObject];
  effect_->setCurrentIndex(effect < entries ? effect : -1);
  index_->setText(QString::number(scene.currentObject));
  texture_->Show(o.texture);
  material_->Show(o.material);
  // A mode beyond the table borrows the label of mode 0, which keeps the index in range; the
  // stored mode is not changed.
  normal_->setText(QString::fromUtf8(
      kNormalModes[size_t(o.normalMode < kNormalModeCount ? o.normalMode : 0)].label));
  ShowObjectsList();
  refreshing_ = was;
}

// Returns the window together with the function that refreshes it. The function keeps a plain
// pointer, so the window must outlive its use.
CreatedWindow CreateObjectsWindow(WindowRegistry& windows) {
  auto* window = new ObjectsWindow(windows);
  return {window, [window] { window->Refresh(); }};
}

}  // namespace quob
