/*
 * Shows and edits the modifier stack that CurrentStack picks from the project state. Build creates
 * the widgets once and binds the commands; after that, edits change the shared ProjectState and
 * Refresh reads it back into the widgets. Typing in a parameter field stores at once but leaves
 * the redraw until the field is left. refreshing_ keeps the entry list's row signal from passing
 * for a user's choice while Refresh fills the list. chosenGroup_ decides which popup menu opens,
 * and the menu's commands come back through the registry to handlers bound here.
 */
#include "ui/modifiers_window.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "render/dragging.h"
#include "render/view_editing.h"
#include "scene/modifier_table.h"
#include "scene/scene_access.h"
#include "scene/stack_editing.h"
#include "ui/clipped_content.h"
#include "ui/command_button.h"
#include "ui/log_list.h"
#include "ui/modifier_popup.h"
#include "ui/number_field.h"
#include "ui/tooltip_style.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

namespace quob {

namespace {

enum Param { kP0, kP1, kP2, kP3, kP4 };

// What a typed parameter stores, and the ranges the wheel keeps to. The fields read the whole
// typed number, so a value beyond a parameter's range is refused rather than cut to 16 bits.
struct ParamRule {
  const char* name;
  int32_t typedMin, typedMax;
  NumberFormat format;
};
constexpr ParamRule kParamRules[5] = {
    {"x", -12699, 12699, {true, 32, -32000, 32000}},
    {"y", -12699, 12699, {true, 32, -32000, 32000}},
    {"z", -12699, 12699, {true, 32, -32000, 32000}},
    {"p2", -32766, 32766, {true, 32, -32000, 32000}},
    {"p1", -128, 127, {true, 32, -128, 127}},
};

// Where a group's sub-menu opens: 22 pixels right of and 2 above its button's top-left corner.
constexpr QPoint kGroupMenuOffset(22, -2);
// Opened from the keyboard in the 3D view: 5 pixels right of and below this window's corner.
constexpr QPoint kMenuKeyOffset(5, 5);

const char* const kGroupLetters[4] = {"F", "S", "T", "A"};
const char* const kGroupTips[4] = {"form", "selection", "texture", "animation"};
constexpr int32_t kGroupIds[4] = {kModifiersFormGroup, kModifiersSelectionGroup,
                                  kModifiersTextureGroup, kModifiersAnimaGroup};

// Limits the stored count to kModifierCapacity. Indexes into the entries are derived from this
// value, not from stack.count, which is left as it is.
int EntryCount(const ModifierStack& stack) {
  return std::min<int>(stack.count, kModifierCapacity);
}

}  // namespace

ModifiersWindow::ModifiersWindow(WindowRegistry& windows)
    : QWidget(windows.owner(), Qt::Window), windows_(windows), state_(windows.state()) {
  // Build must run first, since Refresh writes through the widget pointers it sets.
  Build();
  Refresh();
}

// Defined here because destroying popup_ needs the complete ModifierPopup, which the header only
// declares.
ModifiersWindow::~ModifiersWindow() = default;

// The edit runs before the redraw, so the widgets show what was really stored; an edit that
// changes nothing simply brings the old values back.
void ModifiersWindow::RefreshAfter(const std::function<void(ProjectState&)>& edit) {
  edit(state_);
  Refresh();
}

QPushButton* ModifiersWindow::Button(const QString& text, int32_t id,
                                     std::function<void()> handler) {
  return CommandButton(windows_, Window::kModifiers, text, id, std::move(handler));
}

void ModifiersWindow::Build() {
  // The controls live in a body of their own, which a collapsed window cuts off.
  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(4, 4, 4, 4);
  top->setSpacing(3);

  // Selection, index and count.
  auto* selection = new QHBoxLayout;
  // The same steps as the 3D view's E and R: the drag anchor follows, the window refreshes.
  auto stepper = [this](EntryStep step) {
    return [this, step] { StepModifierSelection(state_, step); };
  };
  selection->addWidget(Button("<", kModifiersPreviousEntry, stepper(EntryStep::kPrevious)));
  selection->addWidget(Button(">", kModifiersNextEntry, stepper(EntryStep::kNext)));
  QPushButton* last = Button(">|", kModifiersSelectLast, stepper(EntryStep::kLast));
  SetToolTip(last, "jump to last modifer");
  selection->addWidget(last);
  top->addLayout(selection);

  auto* numbers = new QHBoxLayout;
  index_ = new QLineEdit;
  index_->setReadOnly(true);
  index_->setObjectName("index");
  count_ = new QLineEdit;
  count_->setReadOnly(true);
  count_->setObjectName("count");
  numbers->addWidget(BuddyLabel("№", index_));
  numbers->addWidget(index_);
  numbers->addWidget(BuddyLabel("count", count_));
  numbers->addWidget(count_);
  top->addLayout(numbers);

  // The type of the current entry.
  type_ = new QComboBox;
  type_->setObjectName("type");
  for (int t = 0; t < kModifierTypeCount; ++t) type_->addItem(ModifierListName(t));
  // activated is emitted for a user's choice but not for setCurrentIndex, so Refresh can show a
  // type without storing it again. Items stand in table order, which makes the index the type.
  connect(type_, &QComboBox::activated, this, [this](int type) {
    if (type >= 0) RefreshAfter([type](ProjectState& s) { SetCurrentEntryType(s, type); });
  });
  top->addWidget(BuddyLabel("type", type_));
  top->addWidget(type_);
  // P0 ... P2, then P4 and P3 with their plus and minus buttons.
  for (int p = 0; p < 5; ++p) {
    params_[size_t(p)] = new NumberField(kParamRules[p].name, kParamRules[p].format);
    params_[size_t(p)]->setObjectName(QString("P") + QString::number(p));
    // setText does not emit textEdited, so Refresh can fill the fields without running this
    // handler.
    connect(params_[size_t(p)], &QLineEdit::textEdited, this, [this] { OnParameterEdited(); });
    // A typed value outside the range stored nothing: the field shows the stored one once left.
    connect(params_[size_t(p)], &QLineEdit::editingFinished, this, [this] { Refresh(); });
  }
  auto* centre = new QHBoxLayout;
  for (int p = kP0; p <= kP2; ++p) {
    centre->addWidget(BuddyLabel(kParamRules[p].name, params_[size_t(p)]));
    centre->addWidget(params_[size_t(p)]);
  }
  top->addLayout(centre);

  auto step = [](Param p, int by) {
    return [p, by](ProjectState& s) {
      ModifierStack& stack = CurrentStack(s);
      // With no entries the clamp below would get the range 0 to -1, which std::clamp does not
      // allow.
      if (EntryCount(stack) == 0) return;
      const int cur = std::clamp(s.scenes.currentModifier, 0, EntryCount(stack) - 1);
      int16_t& v = stack.entries[size_t(cur)].p[size_t(p)];
      // The test comes before the step, so the lowest value reached lies one below the bound: at
      // -127 a step still gives -128, and at -128 nothing happens.
      if (p == kP4 && by > 0 && v < 127) ++v;
      if (p == kP4 && by < 0 && v >= -127) --v;
      if (p == kP3 && by > 0 && v != 32767) ++v;
      if (p == kP3 && by < 0 && v >= -32766) --v;
    };
  };
  auto* extra = new QGridLayout;
  p4Label_ = BuddyLabel("p1", params_[kP4]);
  p3Label_ = BuddyLabel("p2", params_[kP3]);
  extra->addWidget(p4Label_, 0, 0);
  extra->addWidget(params_[kP4], 0, 1);
  extra->addWidget(Button("-", kModifiersP4Minus, [this, step] { RefreshAfter(step(kP4, -1)); }), 0,
                   2);
  extra->addWidget(Button("+", kModifiersP4Plus, [this, step] { RefreshAfter(step(kP4, 1)); }), 0,
                   3);
  extra->addWidget(p3Label_, 1, 0);
  extra->addWidget(params_[kP3], 1, 1);
  extra->addWidget(Button("-", kModifiersP3Minus, [this, step] { RefreshAfter(step(kP3, -1)); }), 1,
                   2);
  extra->addWidget(Button("+", kModifiersP3Plus, [this, step] { RefreshAfter(step(kP3, 1)); }), 1,
                   3);
  top->addLayout(extra);

  // Stack edits.
  auto* edits = new QGridLayout;
  edits->addWidget(Button("Create", kModifiersCreate, [this] { RefreshAfter(CreateEntry); }), 0, 0);
  edits->addWidget(Button("Delete", kModifiersDelete, [this] { RefreshAfter(DeleteEntry); }), 0, 1);
  edits->addWidget(Button("up", kModifiersMoveUp, [this] { RefreshAfter(MoveEntryUp); }), 1, 0);
  edits->addWidget(Button("down", kModifiersMoveDown, [this] { RefreshAfter(MoveEntryDown); }), 1,
                   1);
  top->addLayout(edits);

  // The popup menu's groups; the menu's commands are this window's.
  popup_ = std::make_unique<ModifierPopup>(
      this, [this](int32_t id) { windows_.Command(Window::kModifiers, id); },
      [this](QMenu* from) {
        // "..." forgets the group and opens the whole menu where the sub-menu stood.
        const QPoint at = from->pos();
        // From here on OpenFromView offers the whole menu, and a right click in this window opens
        // nothing until a group is chosen again.
        chosenGroup_ = 0;
        ShowGroupLabels();
        Open(popup_->whole(), at);
      });
  // The popup's items send just a command id to the registry. These bindings turn the id back into
  // the table index t, which is what SetCurrentEntryType takes. Types with command 0 have neither
  // an item nor a binding.
  for (int t = 0; t < kModifierTypeCount; ++t) {
    const int32_t id = kModifierTypes[size_t(t)].menuCommand;
    if (id == 0) continue;
    windows_.commands().Bind(Window::kModifiers, id, [this, t] {
      RefreshAfter([t](ProjectState& s) { SetCurrentEntryType(s, t); });
    });
  }
  auto* groups = new QHBoxLayout;
  for (int g = 0; g < 4; ++g) {
    // chosenGroup_ keeps 0 for no group, so the buttons pass g + 1: "F", at g = 0, chooses group
    // 1.
    QPushButton* button = Button(kGroupLetters[g], kGroupIds[g], [this, g] { ChooseGroup(g + 1); });
    button->setAccessibleName(kGroupLetters[g]);  // its text marks the chosen group
    SetToolTip(button, kGroupTips[g]);
    groupButtons_[size_t(g)] = button;
    groups->addWidget(button);
  }
  top->addLayout(groups);

  // The entries, last first.
  log_ = new QListWidget;
  log_->setObjectName("log");
  connect(log_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Filling the list can change its current row; without the flag that would select an entry and
    // start Refresh again from inside itself. Qt reports row -1 when no row is current.
    if (refreshing_ || row < 0) return;
    // Rows run from the last entry to the first: with 5 entries, row 0 is entry 4 and row 4 is
    // entry 0.
    SelectEntry(state_, EntryCount(CurrentStack(state_)) - 1 - row);
    RefreshDragAnchors(state_);
    Refresh();
  });
  top->addWidget(BuddyLabel("Log:", log_));
  top->addWidget(log_, 1);

  SetClippedContent(this, body);

  windows_.SetModifierPopupOpener(
      [this](QPoint globalPos, bool byMenuKey) { OpenFromView(globalPos, byMenuKey); });
}

// Stores all five fields after a change in one of them, each only if its number is within the
// typed range. Typing 15000 into x stores 1, 15, 150 and 1500 on the way; 15000 is above 12699, so
// 1500 stays stored. Refresh is not called here, because it would replace the text still being
// typed.
void ModifiersWindow::OnParameterEdited() {
  ModifierStack& stack = CurrentStack(state_);
  const int count = EntryCount(stack);
  if (count == 0) return;
  Modifier& entry = stack.entries[size_t(std::clamp(state_.scenes.currentModifier, 0, count - 1))];
  for (int p = 0; p < 5; ++p) {
    const int32_t v = params_[size_t(p)]->value();
    if (v >= kParamRules[p].typedMin && v <= kParamRules[p].typedMax)
      entry.p[size_t(p)] = int16_t(v);
  }
  RefreshDragAnchors(state_);
}

// With group 2 chosen the buttons read F, •S•, T, A; with 0 no button matches and the letters
// stand plain.
void ModifiersWindow::ShowGroupLabels() {
  for (int g = 0; g < 4; ++g) {
    const QString letter = kGroupLetters[g];
    groupButtons_[size_t(g)]->setText(
        g + 1 == chosenGroup_ ? QString::fromUtf8("•") + letter + QString::fromUtf8("•") : letter);
  }
}

// chosenGroup_ must be 1 to 4 here, as 0 would index before the first button. ChooseGroup sets it
// beforehand and contextMenuEvent checks it.
QPoint ModifiersWindow::GroupMenuCorner() const {
  const QPushButton* button = groupButtons_[size_t(chosenGroup_ - 1)];
  return button->mapToGlobal(QPoint(0, 0)) + kGroupMenuOffset;
}

// popup() returns at once instead of waiting for a choice, so no command has run yet when this
// returns.
void ModifiersWindow::Open(QMenu* menu, QPoint at) {
  opened_ = menu;
  openedAt_ = at;
  menu->popup(at);
}

void ModifiersWindow::ChooseGroup(int group) {
  chosenGroup_ = group;
  ShowGroupLabels();
  Open(popup_->group(group), GroupMenuCorner());
}

void ModifiersWindow::contextMenuEvent(QContextMenuEvent* event) {
  // Accepted even when no menu opens, so the event does not travel on to a parent widget.
  event->accept();
  if (chosenGroup_ != 0) Open(popup_->group(chosenGroup_), GroupMenuCorner());
}

// The menu key ignores globalPos: with the window's frame at (100, 200) the menu opens at (105,
// 205).
void ModifiersWindow::OpenFromView(QPoint globalPos, bool byMenuKey) {
  const QPoint at = byMenuKey ? frameGeometry().topLeft() + kMenuKeyOffset : globalPos;
  Open(chosenGroup_ != 0 ? popup_->group(chosenGroup_) : popup_->whole(), at);
}

void ModifiersWindow::Refresh() {
  // The old value is put back at the end rather than false, so a nested call cannot lower the flag
  // while an outer one still needs it.
  const bool was = refreshing_;
  refreshing_ = true;
  const ModifierStack& stack = CurrentStack(state_);
  const int count = EntryCount(stack);
  int& cur = state_.scenes.currentModifier;
  // This corrects the state itself, not just the display: with 3 entries an index of 7 becomes 2,
  // and with none an index of 0 becomes -1.
  if (cur >= count) cur = count - 1;
  if (count > 0) {
    const Modifier& entry = stack.entries[size_t(std::max(cur, 0))];
    // A type beyond the table must not index kModifierTypes; it shows as no choice with the plain
    // labels "p1" and "p2".
    const bool known = entry.type < kModifierTypeCount;
    type_->setCurrentIndex(known ? entry.type : -1);
    for (int p = 0; p < 5; ++p) params_[size_t(p)]->setValue(entry.p[size_t(p)]);
    count_->setText(QString::number(count));
    p4Label_->setText(known ? kModifierTypes[entry.type].labelP4 : "p1");
    p3Label_->setText(known ? kModifierTypes[entry.type].labelP3 : "p2");
  } else {
    // No entry: nothing to show or to edit.
    type_->setCurrentIndex(-1);
    for (NumberField* field : params_) field->clear();
    count_->clear();
    p4Label_->setText("p1");
    p3Label_->setText("p2");
  }
  // The two fields are named by the labels they stand under.
  params_[kP4]->setAccessibleName(p4Label_->text());
  params_[kP3]->setAccessibleName(p3Label_->text());
  index_->setText(cur >= 0 ? QString::number(cur) : QString());

  // The last argument is the current entry's row by the same reversal: with 4 entries and cur 1 it
  // is row 2.
  ShowEntries(
      log_, count,
      [&stack, count](int row) {
        const int e = count - 1 - row;
        const int type = stack.entries[size_t(e)].type;
        return QString::number(e) + " " +
               (type < kModifierTypeCount ? ModifierListName(type)
                                          : "  type " + QString::number(type));
      },
      cur >= 0 ? count - 1 - cur : -1);
  refreshing_ = was;
}

// The callback holds a plain pointer to the window, so it must not be run once the window is
// destroyed.
CreatedWindow CreateModifiersWindow(WindowRegistry& windows) {
  auto* window = new ModifiersWindow(windows);
  return {window, [window] { window->Refresh(); }};
}

}  // namespace quob
