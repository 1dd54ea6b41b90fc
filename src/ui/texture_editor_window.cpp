/*
 * Turns clicks, typing and shortcuts into edits of the texture program in the shared project
 * state, then reads that state back into the controls. Picking a command or moving a parameter
 * changes the state at once and asks for a preview, which a timer runs a little later. OK runs a
 * waiting preview before it commits, while Insert, Delete and Change drop it. The flag showing_
 * marks changes the code makes to its own controls, so that their signals do not come back as user
 * input.
 */
#include "ui/texture_editor_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/command_ids.h"
#include "platform/c_text.h"
#include "scene/scene_access.h"
#include "texture/command_table.h"
#include "texture/editor_controls.h"
#include "texture/slot_edits.h"
#include "texture/stages.h"
#include "texture/upload.h"
#include "ui/clipped_content.h"
#include "ui/command_button.h"
#include "ui/log_list.h"
#include "ui/number_field.h"
#include "ui/tooltip_style.h"
#include "ui/utf8_text.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

namespace quob {

namespace {

// The index is the slot's stored type: ShowState selects the entry by slot.type and ChooseType
// passes the chosen index on, so the order must match those numbers.
constexpr const char* kTypeNames[] = {"normal", "render-target", "dmap"};
constexpr const char* kTabNames[] = {"Generators", "Geometry", "Filters", "Color"};
// Runs parallel to kTabNames: tab 2, "Filters", leads to kRowFilters. TabSelected indexes it with
// the tab's number, so a new tab needs an entry in both arrays and a wider range check there.
constexpr int kTabHeaders[] = {kRowGenerators, kRowGeometry, kRowFilters, kRowColor};
// The first command of each visual group of the list carries a bullet.
constexpr int kGroupStarts[] = {kRowTwirl,     kRowBlur,  kRowPShift, kRowMedian,
                                kRowRotorZoom, kRowMixer, kRowClear,  kRowCopyBlueToAlfa};
constexpr QChar kBullet(0x2022);

// A row outside the table, such as -1, gives "?". The history passes in command numbers straight
// from the slot's program, and this check keeps them from indexing past the rows.
QString RowName(const CommandTable& table, int row) {
  if (row < 0 || row >= kCommandRowCount) return QStringLiteral("?");
  return QString::fromLatin1(table.rows[size_t(row)].name);
}

// Headers stand flush left. Other names get two characters in front, a bullet and a space for a
// group's first command or else two spaces, so commands are indented alike below their header.
QString CommandListText(const CommandTable& table, int row) {
  const QString name = RowName(table, row);
  if (IsCategoryHeader(table, row)) return name;
  for (int start : kGroupStarts) {
    if (row == start) return QString(kBullet) + ' ' + name;
  }
  return "  " + name;
}

QString HistoryText(const CommandTable& table, int step, int row) {
  return QString::number(step) + RowName(table, row);
}

// Gives -1 for a size that is not in the table; a combo box set to index -1 shows no choice, so
// ShowState needs no case of its own for it.
int SizeIndex(int size) {
  for (int i = 0; i < 6; ++i) {
    if (kTextureSizes[i] == size) return i;
  }
  return -1;
}

// The values parameter k of the picked command takes: a stage of the program for the stage
// references (which the interpreter keeps within 1 ... CurrentStage - 1), the slider's range
// for every other parameter.
QString ParameterTip(const ProjectState& state, int k) {
  const TextureStore& t = state.textures;
  const CommandDescriptor& d = t.table.rows[size_t(t.pickedRow)];
  const QString name = QString::fromLatin1(d.paramNames[k] ? d.paramNames[k] : "");
  std::array<int, 2> refs{};
  // refs receives the positions of the parameters that name a stage, and n tells how many of its
  // two places are in use. With currentStage 5 the range in the tip is 1 … 4; with currentStage 1
  // the std::max gives 1 … 1 rather than 1 … 0.
  const int n = StageReferenceParams(t.pickedRow, refs);
  for (int i = 0; i < n; ++i) {
    if (refs[i] != k) continue;
    if (t.pickedRow == kRowAddSprite) {
      return QString("%1 (%2): a stage of this program, 1 or more").arg(name, d.name);
    }
    return QString("%1 (%2): a stage of this program, 1 … %3")
        .arg(name, d.name)
        .arg(std::max(1, t.currentStage - 1));
  }
  return QString("%1 (%2): 0 … 255").arg(name, d.name);
}

}  // namespace

std::array<QWidget*, 5> TextureEditorWindow::RowWidgets(const ParameterRow& r) {
  return {r.label, r.slider, r.plus, r.minus, r.value};
}

// The order matters: ShowState and RebuildHistory write to controls that BuildControls makes. They
// fill them under showing_, so opening the window does not pick a command or ask for a preview.
TextureEditorWindow::TextureEditorWindow(WindowRegistry& windows, QWidget* owner)
    : QWidget(owner, Qt::Window), windows_(windows), state_(windows.state()) {
  BuildControls();
  BindCommands();
  // With a zero interval the timeout comes when the event loop has handled what is already
  // waiting, so a burst of slider moves ends in one RunPreview.
  previewTimer_.setSingleShot(true);
  previewTimer_.setInterval(0);
  connect(&previewTimer_, &QTimer::timeout, this, [this] { RunPreview(); });

  auto* undo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
  auto* redo = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this);
  auto* redoY = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), this);
  connect(undo, &QShortcut::activated, this, [this] { UndoOrRedo(true); });
  connect(redo, &QShortcut::activated, this, [this] { UndoOrRedo(false); });
  connect(redoY, &QShortcut::activated, this, [this] { UndoOrRedo(false); });

  // What creation shows: slot 0 (or the current slot), the list at its first row, no parameters.
  state_.textures.viewStage = state_.textures.currentStage;
  ShowState();
  RebuildHistory();
}

// Takes this editor out of the services if it is still the one entered there, and puts back the
// value a new Services starts with, so that no pointer to the deleted window stays behind. Another
// editor entered in the meantime is left in place.
TextureEditorWindow::~TextureEditorWindow() {
  if (state_.services.textureEditor == this)
    state_.services.textureEditor = Services().textureEditor;
}

void TextureEditorWindow::BuildControls() {
  const Window w = Window::kTextureEditor;
  // Collapsed in zoomed mode, the window shows the slot row at the top.
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);

  auto* slotRow = new QHBoxLayout;
  slotList_ = new QComboBox;
  for (int s = 0; s < kTextureSlotCount; ++s) slotList_->addItem(QString::number(s));
  // The ends do not wrap round: "<" does nothing at slot 0, and ">" does nothing at
  // kTextureSlotCount - 1.
  previous_ = CommandButton(windows_, w, "<", kTextureEditorPreviousSlot, [this] {
    if (state_.textures.currentTexture > 0) ChooseSlot(state_.textures.currentTexture - 1);
  });
  next_ = CommandButton(windows_, w, ">", kTextureEditorNextSlot, [this] {
    if (state_.textures.currentTexture < kTextureSlotCount - 1) {
      ChooseSlot(state_.textures.currentTexture + 1);
    }
  });
  for (QPushButton* b : {previous_, next_}) b->setFixedWidth(24);
  slotNumber_ = new NumberField("current", {false, 8, 0, kTextureSlotCount - 1});
  slotNumber_->setReadOnly(true);
  slotNumber_->setFocusPolicy(Qt::NoFocus);
  slotNumber_->setFixedWidth(36);
  slotRow->addWidget(BuddyLabel("slot", slotList_));
  slotRow->addWidget(slotList_, 1);
  slotRow->addWidget(previous_);
  slotRow->addWidget(next_);
  slotRow->addWidget(BuddyLabel("current", slotNumber_));
  slotRow->addWidget(slotNumber_);
  layout->addLayout(slotRow);

  auto* nameRow = new QHBoxLayout;
  name_ = new QLineEdit;
  name_->setMaxLength(kNameFieldLength);
  nameRow->addWidget(BuddyLabel("name", name_));
  nameRow->addWidget(name_, 1);
  layout->addLayout(nameRow);

  auto* typeRow = new QHBoxLayout;
  type_ = new QComboBox;
  for (const char* t : kTypeNames) type_->addItem(t);
  size_ = new QComboBox;
  for (int s : kTextureSizes) size_->addItem(QString::number(s));
  typeRow->addWidget(BuddyLabel("Type", type_));
  typeRow->addWidget(type_, 1);
  typeRow->addWidget(BuddyLabel("Size", size_));
  typeRow->addWidget(size_);
  layout->addLayout(typeRow);

  tabs_ = new QTabBar;
  for (const char* t : kTabNames) tabs_->addTab(t);
  tabs_->setAccessibleName("categories");
  tabs_->setExpanding(false);
  tabs_->setUsesScrollButtons(false);
  layout->addWidget(tabs_);

  commands_ = new QListWidget;
  for (int row = 0; row < kCommandRowCount; ++row) {
    commands_->addItem(CommandListText(state_.textures.table, row));
  }
  commands_->setMinimumHeight(150);
  layout->addWidget(BuddyLabel("commands", commands_));
  layout->addWidget(commands_, 2);

  function_ = new QLabel;
  QFont bold = function_->font();
  bold.setBold(true);
  function_->setFont(bold);
  layout->addWidget(function_);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(1);
  for (int k = 0; k < 7; ++k) {
    ParameterRow& r = rows_[size_t(k)];
    r.slider = new QSlider(Qt::Horizontal);
    r.slider->setRange(kParameterMin, kParameterMax);
    // The slider is made first because the label is tied to it as its buddy. The text stays empty
    // until ShowParameterRows names the row.
    r.label = BuddyLabel("", r.slider);
    r.label->setMinimumWidth(70);
    r.plus = CommandButton(windows_, w, "+", kTextureEditorPlus[k],
                           [this, k] { ParameterStepped(k, +1); });
    r.minus = CommandButton(windows_, w, "-", kTextureEditorMinus[k],
                            [this, k] { ParameterStepped(k, -1); });
    for (QPushButton* b : {r.plus, r.minus}) {
      b->setFixedWidth(22);
      b->setAutoRepeat(true);
    }
    r.value = new NumberField("", {false, 32, kParameterMin, kParameterMax});
    r.value->setFixedWidth(36);
    // Hidden rows keep their place, so the list does not change its height with every pick.
    for (QWidget* c : RowWidgets(r)) {
      QSizePolicy policy = c->sizePolicy();
      policy.setRetainSizeWhenHidden(true);
      c->setSizePolicy(policy);
    }
    grid->addWidget(r.label, k, 0);
    grid->addWidget(r.slider, k, 1);
    grid->addWidget(r.plus, k, 2);
    grid->addWidget(r.minus, k, 3);
    grid->addWidget(r.value, k, 4);
    // k is captured by value, so the handlers of a row keep their own index after the loop has
    // moved on. valueChanged also fires when ShowParameterValues sets the slider; without the
    // showing_ test that would be stored as a move by the user.
    connect(r.slider, &QSlider::valueChanged, this, [this, k](int v) {
      if (!showing_) ParameterMoved(k, v);
    });
    connect(r.value, &QLineEdit::textEdited, this, [this, k] {
      if (!showing_) ParameterMoved(k, rows_[size_t(k)].value->value());
    });
  }
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);

  auto* buttons = new QGridLayout;
  buttons->setSpacing(3);
  ok_ = CommandButton(windows_, w, "OK", kTextureEditorOk, [this] { Ok(); });
  insert_ = CommandButton(windows_, w, "Insert", kTextureEditorInsert, [this] { Insert(); });
  delete_ = CommandButton(windows_, w, "Delete", kTextureEditorDelete, [this] { Delete(); });
  change_ = CommandButton(windows_, w, "Change", kTextureEditorChange, [this] { Change(); });
  clearAll_ =
      CommandButton(windows_, w, "Clear All", kTextureEditorClearAll, [this] { ClearAll(); });
  defaults_ =
      CommandButton(windows_, w, "defP", kTextureEditorDefaults, [this] { DefaultsPressed(); });
  prerender_ = CommandButton(windows_, w, "prerender", kTextureEditorPrerender,
                             [this] { PrerenderPressed(); });
  buttons->addWidget(ok_, 0, 0);
  buttons->addWidget(insert_, 0, 1);
  buttons->addWidget(delete_, 0, 2);
  buttons->addWidget(change_, 0, 3);
  buttons->addWidget(clearAll_, 1, 0);
  buttons->addWidget(defaults_, 1, 1);
  buttons->addWidget(prerender_, 1, 2, 1, 2);
  layout->addLayout(buttons);

  history_ = new QListWidget;
  history_->setMinimumHeight(100);
  layout->addWidget(BuddyLabel("history", history_));
  layout->addWidget(history_, 1);
  SetClippedContent(this, content);

  // Connected after the controls are filled, since adding the first tab already emits
  // currentChanged. QComboBox::activated and QLineEdit::textEdited report the user's actions and
  // not setCurrentIndex or setText, so these handlers go without a showing_ test. currentChanged
  // and currentRowChanged fire in both cases and need it.
  connect(slotList_, &QComboBox::activated, this, [this](int index) { ChooseSlot(index); });
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) { NameEdited(t); });
  connect(type_, &QComboBox::activated, this, [this](int index) { ChooseType(index); });
  connect(size_, &QComboBox::activated, this, [this](int index) { ChooseSize(index); });
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    if (!showing_) TabSelected(tab);
  });
  connect(commands_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!showing_) PickFromList(row);
  });
  // The first click has already made the row current and so picked its command, which Ok then
  // commits. In change mode the double click does nothing, so it cannot end the change by
  // accident.
  connect(commands_, &QListWidget::itemDoubleClicked, this, [this] {
    if (!state_.textures.changeMode) Ok();
  });
  connect(history_, &QListWidget::currentRowChanged, this, [this](int position) {
    if (!showing_) HistorySelected(position);
  });
  // The first click has selected the step, so Change finds it through SelectedStep.
  connect(history_, &QListWidget::itemDoubleClicked, this, [this] {
    if (!state_.textures.changeMode) Change();
  });
}

// The commands other windows send that no button of this window stands for.
void TextureEditorWindow::BindCommands() {
  CommandScopes& c = windows_.commands();
  const Window w = Window::kTextureEditor;
  c.Bind(w, kTextureEditorShowObjectTexture, [this] { ShowObjectTexture(); });
  // Picks nothing itself: it shows the command the state already holds and asks for its preview.
  c.Bind(w, kTextureEditorCommandList, [this] {
    ShowState();
    RequestPreview();
  });
  for (int k = 0; k < 7; ++k) {
    // The sender has set the parameter control already (the texture view's clicks and wheel).
    c.Bind(w, kTextureEditorSliders[k], [this] {
      ShowParameterValues();
      RequestPreview();
    });
  }
}

// Gives nullptr for ids without a case here, among them the "+" and "-" of the parameter rows,
// whose buttons are kept in rows_.
QPushButton* TextureEditorWindow::button(int32_t id) const {
  switch (id) {
    case kTextureEditorOk:
      return ok_;
    case kTextureEditorInsert:
      return insert_;
    case kTextureEditorDelete:
      return delete_;
    case kTextureEditorChange:
      return change_;
    case kTextureEditorClearAll:
      return clearAll_;
    case kTextureEditorDefaults:
      return defaults_;
    case kTextureEditorPrerender:
      return prerender_;
    case kTextureEditorPreviousSlot:
      return previous_;
    case kTextureEditorNextSlot:
      return next_;
    default:
      return nullptr;
  }
}

// --- Showing the state ------------------------------------------------------------------------

void TextureEditorWindow::Refresh() {
  // Comes first, so that a preview asked for before the refresh does not run afterwards on the
  // state now shown.
  DropPendingPreview();
  ShowState();
  RebuildHistory();
}

void TextureEditorWindow::ShowState() {
  const TextureStore& t = state_.textures;
  const TextureSlot& slot = t.slots[size_t(t.currentTexture)];
  // Until the flag is cleared below, the tab and list handlers ignore what this method sets.
  // Without it, setCurrentRow would pick the command again and ask for a preview.
  showing_ = true;
  slotList_->setCurrentIndex(t.currentTexture);
  slotNumber_->setValue(t.currentTexture);
  const QString name = FromUtf8(FieldText(slot.name));
  // setText moves the cursor to the end, so an equal name is left alone; a refresh while the user
  // types in the middle of a name then keeps the cursor there.
  if (name_->text() != name) name_->setText(name);
  // A type outside 0 … 2 selects no entry.
  type_->setCurrentIndex(slot.type >= 0 && slot.type < 3 ? slot.type : -1);
  size_->setCurrentIndex(SizeIndex(t.textureSize));
  // The bar shows the tab last chosen, not the category of the picked row: picking a command of
  // another category in the list leaves the tab where it is.
  tabs_->setCurrentIndex(lastTab_);
  if (t.pickedRow >= 0 && t.pickedRow < commands_->count()) {
    commands_->setCurrentRow(t.pickedRow);
  } else {
    commands_->setCurrentRow(-1);
  }
  // Change mode leaves the other controls usable, so another command can be picked for the step.
  const bool changing = t.changeMode;
  for (QPushButton* b : {insert_, delete_, clearAll_, change_}) b->setEnabled(!changing);
  prerender_->setVisible(changing);
  // Cleared before the call below because showing_ is a plain flag, not a count: ShowParameterRows
  // ends in ShowParameterValues, which sets and clears it itself.
  showing_ = false;
  ShowParameterRows();
}

void TextureEditorWindow::ShowParameterRows() {
  const TextureStore& t = state_.textures;
  // d is null for a header or when nothing is picked, and the tests of `command` ahead of its uses
  // keep it from being read then. With a paramCount of 3, rows 0 to 2 are shown, while rows 3 to 6
  // are hidden under the names "parameter 4" to "parameter 7".
  const bool command = IsExecutableRow(t.table, t.pickedRow);
  const CommandDescriptor* d = command ? &t.table.rows[size_t(t.pickedRow)] : nullptr;
  function_->setText(command ? QString::fromLatin1(d->name) : QString());
  for (int k = 0; k < 7; ++k) {
    ParameterRow& r = rows_[size_t(k)];
    const bool shown = command && k < d->paramCount;
    const QString label = shown ? QString::fromLatin1(d->paramNames[k]) : QString();
    r.label->setText(label);
    // A hidden row keeps a name that says which row it is.
    const QString name = shown ? label : QString("parameter %1").arg(k + 1);
    r.slider->setAccessibleName(name);
    r.value->setAccessibleName(name);
    r.plus->setAccessibleDescription(name + ": one up");
    r.minus->setAccessibleDescription(name + ": one down");
    if (shown) {
      const QString tip = ParameterTip(state_, k);
      for (QWidget* c : RowWidgets(r)) {
        SetToolTip(c, tip);
      }
    }
    for (QWidget* c : RowWidgets(r)) {
      c->setVisible(shown);
    }
  }
  ShowParameterValues();
}

void TextureEditorWindow::ShowParameterValues() {
  const TextureStore& t = state_.textures;
  showing_ = true;
  for (int k = 0; k < 7; ++k) {
    ParameterRow& r = rows_[size_t(k)];
    const int32_t v = t.sliders[size_t(k)];
    // The slider gets the value held within its range, while the field is given v itself, so a
    // value above kParameterMax puts the slider at its right end. The field is rewritten only when
    // its text differs, which leaves the cursor in place while a number is typed.
    r.slider->setValue(std::clamp(v, kParameterMin, kParameterMax));
    if (r.value->text() != QString::number(v)) r.value->setValue(v);
  }
  showing_ = false;
}

void TextureEditorWindow::RebuildHistory() {
  const TextureStore& t = state_.textures;
  const TextureSlot& slot = t.slots[size_t(t.currentTexture)];
  // One stage of the count is not a step: a count of 4 gives 3 steps, with step 3 in row 0 and
  // step 1 in row 2. The clamp bounds the step numbers that index slot.program, and turns a count
  // of 0 into an empty list.
  const int steps = std::clamp(ProgramStageCount(t), 1, kProgramRecords) - 1;
  showing_ = true;
  // Row r (0 at the top) is step steps - r.
  ShowEntries(
      history_, steps,
      [&](int row) {
        const int step = steps - row;
        return HistoryText(t.table, step, slot.program[size_t(step)].command);
      },
      -1);
  showing_ = false;
}

// --- What the engine tells the editor ---------------------------------------------------------

void TextureEditorWindow::HistoryCleared() {
  showing_ = true;
  history_->clear();
  showing_ = false;
}

void TextureEditorWindow::HistoryAdded(int step, int row) {
  showing_ = true;
  // Row 0 is the top, so the newest step comes first, the same order RebuildHistory gives.
  history_->insertItem(0, HistoryText(state_.textures.table, step, row));
  showing_ = false;
}

void TextureEditorWindow::HistoryRemoveNewest(int count) {
  showing_ = true;
  // takeItem hands the item to the caller, hence the delete. Taking row 0 each time removes the
  // newest entry left; asked for 5 of 3 entries, the loop stops at the empty list.
  for (int i = 0; i < count && history_->count() > 0; ++i) delete history_->takeItem(0);
  showing_ = false;
}

// --- Previews ---------------------------------------------------------------------------------

void TextureEditorWindow::RequestPreview() {
  if (!IsExecutableRow(state_.textures.table, state_.textures.pickedRow)) return;
  // A request made while one is waiting joins it. Nothing is lost, since RunPreview reads the
  // picked row when it runs and not when it was asked for.
  if (!previewTimer_.isActive()) previewTimer_.start();
}

// Runs a waiting preview at once and does nothing when none waits. Ok and PrerenderPressed call it
// so that the newest parameter values have been previewed before the step is taken.
void TextureEditorWindow::FlushPreview() {
  if (previewTimer_.isActive()) RunPreview();
}

void TextureEditorWindow::RunPreview() {
  // FlushPreview and ChooseSize call this method directly, so the timer is stopped here to keep
  // the same preview from running a second time.
  previewTimer_.stop();
  const int row = state_.textures.pickedRow;
  if (!IsExecutableRow(state_.textures.table, row)) return;
  ++previewRuns_;
  const std::function<void()> job = [this, row] { PreviewCommand(state_, row); };
  if (row == kRowRenderScene) {
    // It draws a frame of the 3D view, which only this thread may do.
    job();
  } else if (previewWorker_.Run(job, busyAfter_,
                                [] { QGuiApplication::setOverrideCursor(Qt::WaitCursor); })) {
    // Reached when Run reports that the wait cursor was set. Qt keeps override cursors on a stack,
    // so the one restore must match the one set; restoring after a quick preview could take off a
    // cursor set elsewhere.
    ++busyPreviews_;
    QGuiApplication::restoreOverrideCursor();
  }
  // The stage references as the interpreter kept them.
  ShowParameterValues();
  UpdateTextureView(state_);
  state_.services.frontend->Redraw();
}

// --- Actions ----------------------------------------------------------------------------------

void TextureEditorWindow::PickFromList(int row) {
  // The list reports -1 when it has no current row, which is not a pick.
  if (row < 0) return;
  PickCommand(state_, row);
  ShowParameterRows();
  RequestPreview();
}

void TextureEditorWindow::ParameterMoved(int k, int32_t value) {
  // The state changes first and is then read back into both controls, so the field follows a moved
  // slider and the slider follows a typed number.
  MoveParameter(state_, k, value);
  ShowParameterValues();
  RequestPreview();
}

void TextureEditorWindow::ParameterStepped(int k, int delta) {
  StepParameter(state_, k, delta);
  ShowParameterValues();
  RequestPreview();
}

// With nothing selected currentRow is -1, which counts as position 0, the top of the history. As a
// finished edit clears the selection, pressing Delete twice takes the selected step and then the
// one at the top.
int TextureEditorWindow::SelectedStep() const {
  const int position = std::max(history_->currentRow(), 0);
  return StepAtHistoryPosition(state_, position);
}

// Shared ending of the step edits. A refused edit leaves the history selection alone, so the user
// can go on from the same step; a finished one clears it, because the rows may have shifted under
// it.
void TextureEditorWindow::ShowEditResult(EditStatus status) {
  if (status == EditStatus::kProgramFull) {
    Status(QString("The program is full: a texture of size %1 holds at most %2 steps.")
               .arg(state_.textures.textureSize)
               .arg(MaxProgramSteps(state_.textures.textureSize)));
  }
  ShowState();
  if (status == EditStatus::kDone) {
    showing_ = true;
    history_->setCurrentRow(-1);
    showing_ = false;
  }
  state_.services.frontend->Redraw();
}

void TextureEditorWindow::Ok() {
  FlushPreview();
  const EditStatus s = CommitPickedCommand(state_);
  // Read after the commit, so the view follows whatever stage the commit leaves current.
  state_.textures.viewStage = state_.textures.currentStage;
  UpdateTextureView(state_);
  ShowEditResult(s);
}

void TextureEditorWindow::Insert() {
  // ShowState disables the button in change mode, but this method can be called without it.
  // Delete, Change and ClearAll repeat the test for the same reason; Change, for one, is also
  // called by a double click in the history.
  if (state_.textures.changeMode) return;
  DropPendingPreview();
  ShowEditResult(InsertStep(state_, SelectedStep()));
}

void TextureEditorWindow::Delete() {
  if (state_.textures.changeMode) return;
  DropPendingPreview();
  ShowEditResult(DeleteStep(state_, SelectedStep()));
}

void TextureEditorWindow::Change() {
  if (state_.textures.changeMode) return;
  DropPendingPreview();
  ShowEditResult(BeginChange(state_, SelectedStep()));
}

void TextureEditorWindow::PrerenderPressed() {
  if (!state_.textures.changeMode) return;
  FlushPreview();
  // Read before ShowEditResult, which clears the selection after a finished edit.
  const int position = history_->currentRow();
  const EditStatus s = Prerender(state_);
  ShowEditResult(s);
  // The same history position stays selected.
  showing_ = true;
  history_->setCurrentRow(position);
  showing_ = false;
}

void TextureEditorWindow::ClearAll() {
  if (state_.textures.changeMode) return;
  // Comes before the question, because a dialog that runs an event loop would let the zero timer
  // fire while it is open.
  DropPendingPreview();
  if (!state_.services.dialogs->Confirm("Clear texture?", "Attention!!!")) return;
  ClearTexture(state_);
  ShowEditResult(EditStatus::kDone);
}

void TextureEditorWindow::DefaultsPressed() {
  // On false the rows stay as they are and no preview is asked for.
  if (!RestoreDefaults(state_)) return;
  ShowParameterRows();
  RequestPreview();
}

void TextureEditorWindow::HistorySelected(int position) {
  TextureStore& t = state_.textures;
  if (position < 0 || t.changeMode) return;
  // The stage of that step, shown once; the view then follows CurrentStage again.
  const int stage = StepAtHistoryPosition(state_, position);
  if (!StageInRange(state_, stage)) return;
  // A waiting preview runs now because it ends by updating the view at t.viewStage. Left to the
  // timer, it would replace the stage chosen here a moment later.
  FlushPreview();
  const int32_t viewStage = t.viewStage;
  t.viewStage = stage;
  UpdateTextureView(state_);
  t.viewStage = viewStage;
}

void TextureEditorWindow::TabSelected(int tab) {
  if (tab < 0 || tab >= 4 || tab == lastTab_) return;
  // Must be set before ShowState, which puts the tab bar on lastTab_ and would otherwise move it
  // back to the old tab.
  lastTab_ = tab;
  // The last row first, then the header: the header ends up at the top of the list's view.
  commands_->scrollToItem(commands_->item(commands_->count() - 1));
  PickCommand(state_, kTabHeaders[tab]);
  ShowState();
  commands_->scrollToItem(commands_->item(kTabHeaders[tab]), QAbstractItemView::PositionAtTop);
}

void TextureEditorWindow::ChooseSlot(int slot) {
  // Callers pass numbers on unchecked, such as an object's texture number, which may be negative;
  // these leave the current slot as it is.
  if (slot < 0 || slot >= kTextureSlotCount) return;
  DropPendingPreview();
  TextureStore& t = state_.textures;
  MakeTextureCurrent(state_, slot);
  // Taken after MakeTextureCurrent, so the view opens at the stage that call leaves current and
  // not at one of the slot before.
  t.viewStage = t.currentStage;
  UpdateTextureView(state_);
  ShowState();
  state_.services.frontend->Redraw();
}

void TextureEditorWindow::ChooseSize(int index) {
  if (index < 0 || index >= 6) return;
  DropPendingPreview();
  TextureStore& t = state_.textures;
  // Animated parameters and the clock stand still until the picked command has been previewed
  // at the new size too.
  const int32_t lock = t.animationLock;
  // Both old values are kept and put back at the end instead of being set to 0, so a lock that was
  // already in force outlasts the size change.
  const int32_t frozen = state_.render.animationFrozen;
  t.animationLock = 1;
  state_.render.animationFrozen = 1;
  const EditStatus s = SetTextureSize(state_, kTextureSizes[index]);
  if (s == EditStatus::kTooLarge) {
    Status(QString("The program has %1 steps; a texture of size %2 holds at most %3.")
               .arg(ProgramStageCount(t) - 1)
               .arg(kTextureSizes[index])
               .arg(MaxProgramSteps(kTextureSizes[index])));
  }
  // Runs directly and not through RequestPreview, whose timer would fire after the lines below
  // have lifted the freeze. A refused size still gets here, so the picked command is then
  // previewed at the old size.
  if (PickCommand(state_, t.pickedRow)) RunPreview();
  t.animationLock = lock;
  state_.render.animationFrozen = frozen;
  ShowState();
  state_.services.frontend->Redraw();
}

void TextureEditorWindow::ChooseType(int index) {
  DropPendingPreview();
  SetTextureType(state_, index);
  ShowState();
  state_.services.frontend->Redraw();
}

void TextureEditorWindow::NameEdited(const QString& text) {
  if (!SetTextureName(state_, text.toStdString())) {
    // Read before setText, which moves the cursor to the end, and then limited to the length of
    // the shortened text: "ab;" becomes "ab", where 2 is the last position.
    const int cursor = name_->cursorPosition();
    const QString kept = QString(text).remove(';').remove('\n').remove('\r');
    name_->setText(kept);
    name_->setCursorPosition(std::min<int>(cursor, int(kept.size())));
    Status(
        "A texture name cannot hold \";\" or a line break: the texture text would end it "
        "there and not read it back.");
  }
  // The material editor and the objects window list the textures by name.
  windows_.Refresh(Window::kMaterialEditor);
  windows_.Refresh(Window::kObjects);
}

void TextureEditorWindow::UndoOrRedo(bool undo) {
  DropPendingPreview();
  TextureStore& t = state_.textures;
  if (t.changeMode) {
    Status("Undo and redo wait until the step being changed is done (OK).");
    return;
  }
  const int picked = t.pickedRow;
  // A copy, since undo and redo can change the defaults in the table itself and the test below
  // compares old with new. The clamp gives a row outside the table, such as -1, a valid index;
  // IsExecutableRow later keeps such a pick from asking for a preview.
  const auto defaults = t.table.rows[size_t(std::clamp(picked, 0, kCommandRowCount - 1))].defaults;
  const bool done = undo ? UndoSlotEdit(state_) : RedoSlotEdit(state_);
  if (!done) {
    Status(undo ? "Nothing to undo in this texture." : "Nothing to redo in this texture.");
    return;
  }
  ShowState();
  // "defP" taken back or done again: the picked command shows its defaults as they are now.
  if (t.pickedRow == picked && IsExecutableRow(t.table, picked) &&
      t.table.rows[size_t(picked)].defaults != defaults) {
    RequestPreview();
  }
  // Undo and redo can change the slot's name, which these windows show in their texture lists.
  windows_.Refresh(Window::kMaterialEditor);
  windows_.Refresh(Window::kObjects);
  state_.services.frontend->Redraw();
}

void TextureEditorWindow::ShowObjectTexture() {
  if (state_.textures.changeMode) {
    Status("The texture editor is changing a step: press OK first.");
    return;
  }
  const int texture = CurrentObject(state_).texture;
  // A number past the last slot is ignored here and a negative one by the range check in
  // ChooseSlot; either way the editor stays at its slot.
  if (texture < kTextureSlotCount) ChooseSlot(texture);
}

void TextureEditorWindow::Status(const QString& text) {
  state_.services.frontend->ShowStatus(text.toStdString());
}

// Enters the new window in the services, from which its destructor takes it out again. The refresh
// callback holds a plain pointer, so it must not be called once the window has been deleted.
CreatedWindow CreateTextureEditorWindow(WindowRegistry& windows) {
  auto* editor = new TextureEditorWindow(windows, windows.owner());
  windows.state().services.textureEditor = editor;
  return {editor, [editor] { editor->Refresh(); }};
}

}  // namespace quob
