/*
 * Builds the sample generator's controls and turns input on them into edits of the shared project
 * state. An edit function returns a SampleEdit; Report shows its message, and the After... methods
 * then bring the affected controls in line with the state. The step list is refilled with its
 * signals blocked, so a refresh is not mistaken for the user choosing a step. A double click on an
 * operation also arrives as a single click, and replaced_ and skipClickAfterDoubleClick_ carry
 * what is needed to tell the two apart.
 */
#include "ui/sample_generator_window.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "sound/sample_file_commands.h"
#include "sound/sample_preview.h"
#include "sound/sample_stages.h"
#include "sound/sample_step_text.h"
#include "sound/sound_operation_table.h"
#include "ui/command_button.h"
#include "ui/log_list.h"
#include "ui/number_field.h"
#include "ui/utf8_text.h"
#include "ui/waveform_widget.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

namespace quob {

namespace {

constexpr Window kScope = Window::kSampleGenerator;

// The current step of the current program, or null when the current step is not one of its
// steps.
const SampleStep* CurrentStep(const SampleStore& store) {
  const SampleProgram& prog = CurrentSampleProgram(store);
  if (store.currentStep < 0 || store.currentStep >= prog.stepCount) return nullptr;
  return &prog.steps[size_t(store.currentStep)];
}

}  // namespace

// Creates and connects the controls but reads no sample data into them; they get their contents
// from the first Refresh.
SampleGeneratorWindow::SampleGeneratorWindow(WindowRegistry& windows)
    : QWidget(windows.owner(), Qt::Window), windows_(windows), state_(windows.state()) {
  auto* layout = new QVBoxLayout(this);

  // The sample number with its arrows.
  auto* sampleLine = new QHBoxLayout;
  sampleField_ = new NumberField("sample", {false, 8, 0, kSampleProgramCount - 1}, this);
  sampleField_->setObjectName("sampleField");
  sampleField_->setFixedWidth(48);
  QPushButton* previous = Button("<", kSampleGeneratorPrevious, [this] { ChooseSample(-1); });
  QPushButton* next = Button(">", kSampleGeneratorNext, [this] { ChooseSample(1); });
  previous->setAccessibleDescription("previous sample");
  next->setAccessibleDescription("next sample");
  for (QPushButton* b : {previous, next}) b->setFixedWidth(28);
  sampleLine->addWidget(BuddyLabel("sample", sampleField_));
  sampleLine->addWidget(previous);
  sampleLine->addWidget(sampleField_);
  sampleLine->addWidget(next);
  sampleLine->addStretch();
  layout->addLayout(sampleLine);

  // The operations table beside the step list and its editing buttons.
  operations_ = new QListWidget(this);
  operations_->setObjectName("operationList");
  // Rows follow the table's order, because a row number is used directly as the operation number
  // when a step is inserted or picked.
  for (const SoundOperationDescriptor& d : SoundOperations().rows)
    operations_->addItem(FromUtf8(d.name));
  steps_ = new QListWidget(this);
  steps_->setObjectName("stepList");
  for (QListWidget* list : {operations_, steps_}) list->setFixedHeight(220);
  auto* lists = new QGridLayout;
  lists->addWidget(BuddyLabel("operations", operations_), 0, 0);
  lists->addWidget(BuddyLabel("steps", steps_), 0, 1);
  lists->addWidget(operations_, 1, 0);
  lists->addWidget(steps_, 1, 1);
  auto* stepButtons = new QHBoxLayout;
  stepButtons->addWidget(Button("Add", kSampleGeneratorAdd, [this] { AddStep(); }));
  stepButtons->addWidget(
      Button("Del", kSampleGeneratorDelete, [this] { AfterStepEdit(DeleteSampleStep(state_)); }));
  // The list shows the newest step at the top, so moving up on screen means moving later in the
  // program.
  stepButtons->addWidget(
      Button("up", kSampleGeneratorUp, [this] { AfterStepEdit(MoveSampleStepLater(state_)); }));
  stepButtons->addWidget(Button("down", kSampleGeneratorDown,
                                [this] { AfterStepEdit(MoveSampleStepEarlier(state_)); }));
  lists->addLayout(stepButtons, 2, 1);
  layout->addLayout(lists);

  // The current step's operation and its parameter rows.
  operationName_ = new QLabel(this);
  operationName_->setObjectName("operationName");
  QFont bold = operationName_->font();
  bold.setBold(true);
  operationName_->setFont(bold);
  layout->addWidget(operationName_);
  auto* grid = new QGridLayout;
  grid->setColumnStretch(1, 1);
  // Parameters count from 1 while the arrays and grid rows count from 0: parameter 1 uses
  // rows_[0], kSampleGeneratorRaise[0] and grid row 0. The lambdas copy k, since they outlive the
  // loop.
  for (int k = 1; k <= kSoundParamCount; ++k) {
    auto row = std::make_unique<SampleParameterRow>(k, *grid, k - 1, this);
    connect(row->slider(), &QSlider::valueChanged, this,
            [this, k](int value) { OnSliderMoved(k, value); });
    // textEdited reports typing only. It stays silent when code sets the text, so showing a value
    // does not come back as an edit.
    connect(row->field(), &QLineEdit::textEdited, this,
            [this, k](const QString& text) { OnValueTyped(k, text); });
    BindButton(windows_, kScope, row->raise(), kSampleGeneratorRaise[k - 1],
               [this, k] { StepParameter(k, 1); });
    BindButton(windows_, kScope, row->lower(), kSampleGeneratorLower[k - 1],
               [this, k] { StepParameter(k, -1); });
    rows_[size_t(k - 1)] = std::move(row);
  }
  layout->addLayout(grid);

  // The waveform, what it says of the stage, its zoom and scroll.
  waveform_ = new WaveformWidget(this);
  waveform_->setObjectName("waveform");
  layout->addWidget(waveform_, 0, Qt::AlignHCenter);
  level_ = new QLabel(this);
  level_->setObjectName("level");
  layout->addWidget(level_, 0, Qt::AlignHCenter);
  zoom_ = new QSlider(Qt::Horizontal, this);
  zoom_->setObjectName("zoomSlider");
  // These ranges are slider positions; OnViewSliders converts them into the zoom and scroll of the
  // view.
  zoom_->setRange(0, 160);
  scroll_ = new QSlider(Qt::Horizontal, this);
  scroll_->setObjectName("scrollSlider");
  scroll_->setRange(0, 255);
  auto* viewLine = new QHBoxLayout;
  viewLine->addWidget(BuddyLabel("zoom", zoom_));
  viewLine->addWidget(zoom_);
  viewLine->addWidget(BuddyLabel("scroll", scroll_));
  viewLine->addWidget(scroll_);
  layout->addLayout(viewLine);
  for (QSlider* s : {zoom_, scroll_}) {
    connect(s, &QSlider::valueChanged, this, [this] { OnViewSliders(); });
  }

  // Playing, saving and loading.
  auto* files = new QGridLayout;
  files->addWidget(Button("Play", kSampleGeneratorPlay, [this] { Play(); }), 0, 0);
  files->addWidget(Button("save wave", kSampleGeneratorSaveWave,
                          [this] {
                            SaveSampleWaveCommand(state_);
                            DrawWaveform();
                          }),
                   0, 1);
  files->addWidget(
      Button("save log", kSampleGeneratorSaveLog, [this] { SaveSampleLogCommand(state_); }), 0, 2);
  files->addWidget(
      Button("save sample", kSampleGeneratorSaveSample, [this] { SaveSampleCommand(state_); }), 1,
      0);
  files->addWidget(
      Button("load sample", kSampleGeneratorLoadSample, [this] { AfterLoad(LoadSampleCommand); }),
      1, 1);
  files->addWidget(Button("save sample pack", kSampleGeneratorSaveSamplePack,
                          [this] { SaveSamplePackCommand(state_); }),
                   1, 2);
  files->addWidget(Button("load sample pack", kSampleGeneratorLoadSamplePack,
                          [this] { AfterLoad(LoadSamplePackCommand); }),
                   1, 3);
  layout->addLayout(files);

  connect(sampleField_, &QLineEdit::textEdited, this, [this] { OnSampleTyped(); });
  connect(steps_, &QListWidget::currentRowChanged, this, [this](int row) { OnStepChosen(row); });
  // A new press clears the flag in case the click it was waiting for never came, for instance
  // because the button was released off the row. Otherwise the next real click would be ignored.
  connect(operations_, &QListWidget::itemPressed, this,
          [this] { skipClickAfterDoubleClick_ = false; });
  connect(operations_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { OnOperationClicked(item); });
  connect(operations_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { OnOperationDoubleClicked(item); });

  // Space plays wherever the keyboard focus is in the window; the fields do not take it as text.
  auto* play = new QShortcut(QKeySequence(Qt::Key_Space), this);
  play->setContext(Qt::WindowShortcut);
  // Holding Space down plays once instead of restarting the sound at the key repeat rate.
  play->setAutoRepeat(false);
  connect(play, &QShortcut::activated, this,
          [this] { windows_.Command(kScope, kSampleGeneratorPlay); });
  // findChildren sees only widgets that already exist, so this has to follow the creation of every
  // control. One added later would keep Space for itself when it has the focus.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

  // The size is fixed once the layouts are filled, and before the placement below, which uses the
  // width.
  setFixedSize(sizeHint());
  // No layout scheme places this window: it starts at the screen's top right, and from then on
  // it comes back where it was left when it is shown again.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // With a screen area from 0 to 1919 and a window 600 wide, x is 1919 - 600 - 16 = 1303. On an
    // area narrower than the window the result would be negative, and max keeps the left edge
    // visible.
    move(std::max(area.left(), area.right() - width() - 16), area.top() + 40);
  }
  // The keyboard starts in the operations list, so the wheel over the window scrolls it instead
  // of stepping a number field.
  operations_->setFocus();
}

void SampleGeneratorWindow::showEvent(QShowEvent* event) {
  // Shown from the Windows menu it comes to the front, above the views it may overlap; the
  // window manager stacks a window as it maps it, so the raise follows that.
  QTimer::singleShot(0, this, [this] { raise(); });
  QWidget::showEvent(event);
}

SampleGeneratorWindow::~SampleGeneratorWindow() = default;

QPushButton* SampleGeneratorWindow::Button(const QString& text, int32_t id,
                                           std::function<void()> handler) {
  return CommandButton(windows_, kScope, text, id, std::move(handler));
}

// Qt offers a key to the focused widget as a ShortcutOverride before it tries shortcuts, and a
// widget that accepts it gets the key as ordinary input. Returning true stops the offer from
// reaching the control. Space with a modifier passes through.
bool SampleGeneratorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Left unaccepted, the key goes to the window's Space shortcut instead of the control.
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Refresh runs whether or not the selection succeeded, so the field ends up showing the sample the
// state holds. At sample 0 the previous arrow asks for -1; the sum is signed and 64 bits wide, so
// it does not wrap.
void SampleGeneratorWindow::ChooseSample(int delta) {
  Report(SelectSample(state_, int64_t(state_.samples.currentSample) + delta));
  Refresh();
}

void SampleGeneratorWindow::AddStep() {
  // The row is -1 when nothing is selected, for example after showing a step whose operation is
  // not in the table. The first operation is then used.
  if (operations_->currentRow() < 0) operations_->setCurrentRow(0);
  AfterStepEdit(InsertSampleStep(state_, operations_->currentRow()));
}

void SampleGeneratorWindow::StepParameter(int k, int delta) {
  int32_t value = 0;
  const SampleEdit edit = StepSampleParameter(state_, k, delta, &value);
  if (edit.done) AfterValueEdit(edit, k, value, true);
}

// Shared by both load buttons, which pass their own command. The command's result is not used:
// FinishSampleLoad runs either way, and before Refresh, so the controls show the state it leaves.
void SampleGeneratorWindow::AfterLoad(bool (*load)(ProjectState&)) {
  load(state_);
  Report(FinishSampleLoad(state_));
  Refresh();
}

void SampleGeneratorWindow::Refresh() {
  sampleField_->setValue(state_.samples.currentSample);
  RebuildStepList();
  ShowStepParameters();
  DrawWaveform();
}

void SampleGeneratorWindow::Report(const SampleEdit& edit) {
  // Only the click that begins a double click may be undone by it.
  replaced_ = {};
  if (!edit.message.empty()) state_.services.frontend->ShowStatus(edit.message);
}

// A step edit can change the number of steps, their order and the current step, so the whole list
// is rebuilt. This happens for a refused edit too, after its message.
void SampleGeneratorWindow::AfterStepEdit(const SampleEdit& edit) {
  Report(edit);
  RebuildStepList();
  ShowStepParameters();
  DrawWaveform();
}

// A value edit leaves the list's rows where they are, so only the current row's text is renewed.
// inField is false only from OnValueTyped, where the user is still typing in that field.
void SampleGeneratorWindow::AfterValueEdit(const SampleEdit& edit, int k, int32_t value,
                                           bool inField) {
  Report(edit);
  rows_[size_t(k - 1)]->SetValue(value, inField);
  UpdateCurrentStepText();
  DrawWaveform();
}

void SampleGeneratorWindow::RebuildStepList() {
  // Refilling the list moves its current row. Unblocked, that would call OnStepChosen and change
  // the current step in the middle of the rebuild.
  const QSignalBlocker quiet(steps_);
  const SampleStore& store = state_.samples;
  const SampleProgram& prog = CurrentSampleProgram(store);
  const int count = std::clamp(int(prog.stepCount), 0, kSampleStepCapacity);
  // List position p stands for step (step count - 1 - p): the newest step at the top.
  ShowEntries(
      steps_, count,
      [&](int row) {
        // With 5 steps, row 0 shows step 4 and row 4 shows step 0. The same formula below puts
        // current step 3 at row 1.
        const int k = count - 1 - row;
        return FromUtf8(SampleStepText(prog.steps[size_t(k)], k));
      },
      CurrentStep(store) ? count - 1 - store.currentStep : -1);
}

// Relies on the list's current row standing for store.currentStep, which RebuildStepList sets up
// and OnStepChosen keeps.
void SampleGeneratorWindow::UpdateCurrentStepText() {
  const SampleStore& store = state_.samples;
  const SampleStep* step = CurrentStep(store);
  QListWidgetItem* item = steps_->currentItem();
  if (step && item) item->setText(FromUtf8(SampleStepText(*step, store.currentStep)));
}

void SampleGeneratorWindow::ShowStepParameters() {
  const SampleStep* step = CurrentStep(state_.samples);
  const SoundOperationDescriptor* d = step ? FindSoundOperation(step->op) : nullptr;
  // Without a current step the operations list keeps its row, so Add still inserts the operation
  // chosen there. A step with an unknown operation clears the row.
  if (step) {
    const QSignalBlocker quiet(operations_);
    operations_->setCurrentRow(d ? step->op : -1);
  }
  operationName_->setText(d ? FromUtf8(d->name) : QString());
  for (int k = 1; k <= kSoundParamCount; ++k) {
    SampleParameterRow& row = *rows_[size_t(k - 1)];
    // An operation with 2 parameters shows rows 1 and 2 and hides the rest. Without a descriptor
    // every row is hidden.
    if (d && k <= d->paramCount) {
      row.Show(FromUtf8(d->paramNames[size_t(k - 1)]), d->maxima[size_t(k - 1)],
               step->p[size_t(k - 1)]);
    } else {
      row.Hide();
    }
  }
}

// The stage can be null. Draw receives it as it is, but the peak is computed only for a real
// stage, and the label otherwise gives the reason.
void SampleGeneratorWindow::DrawWaveform() {
  SampleStore& store = state_.samples;
  const int64_t length = CurrentSampleProgram(store).length;
  const int16_t* stage = ShownSampleStage(store);
  waveform_->Draw(stage, length);
  level_->setText(stage ? FromUtf8(StageLevelText(StagePeak(stage, length), length))
                        : QString("the stages do not fit the sample stage memory"));
}

void SampleGeneratorWindow::OnSampleTyped() {
  // The field keeps what was typed; the sample it stores becomes current.
  Report(SelectSample(state_, sampleField_->value()));
  // These are the steps of Refresh without setting the sample field, which would overwrite the
  // text being typed.
  RebuildStepList();
  ShowStepParameters();
  DrawWaveform();
}

void SampleGeneratorWindow::OnStepChosen(int row) {
  // The row formula is its own inverse: with 5 steps, row 1 gives step 3. Row -1, meaning no
  // current row, gives 5, which is not a step.
  const int step = CurrentSampleProgram(state_.samples).stepCount - 1 - row;
  const SampleEdit edit = SelectSampleStep(state_, step);
  if (!edit.done) return;
  Report(edit);
  ShowStepParameters();
  DrawWaveform();
}

void SampleGeneratorWindow::OnOperationClicked(QListWidgetItem* item) {
  // The release that ends a double click can arrive as one more click. Acting on it would apply
  // the operation again, to the step just added.
  if (skipClickAfterDoubleClick_) {
    skipClickAfterDoubleClick_ = false;
    return;
  }
  const int op = operations_->row(item);
  const SampleStore& store = state_.samples;
  const SampleStep* step = CurrentStep(store);
  // Copied by value before PickSampleOperation changes the step that `step` points to. With no
  // current step a default one is stored.
  const ReplacedStep replaced{store.currentSample, store.currentStep, op,
                              step ? *step : SampleStep{}};
  const SampleEdit edit = PickSampleOperation(state_, op);
  if (!edit.done) {
    Report(edit);
    return;
  }
  AfterStepEdit(edit);
  // Assigned last, because the Report inside AfterStepEdit clears replaced_.
  replaced_ = replaced;
}

// If the first click turned step 3 into this operation, step 3 gets its saved content back here
// and the operation is inserted as a separate step. The row and sample must both match, so an
// unrelated earlier click is left alone.
void SampleGeneratorWindow::OnOperationDoubleClicked(QListWidgetItem* item) {
  const int op = operations_->row(item);
  const SampleStore& store = state_.samples;
  // The first click of the double click replaced the current step: it comes back first, so the
  // double click only adds.
  if (replaced_.row == op && replaced_.sample == store.currentSample) {
    RestoreSampleStep(state_, replaced_.index, replaced_.step);
  }
  operations_->setCurrentRow(op);
  // Report clears replaced_ on the way, so a saved step is put back at most once.
  AfterStepEdit(InsertSampleStep(state_, op));
  skipClickAfterDoubleClick_ = true;
}

// The row is set to `stored`, the number handed back by the edit, rather than to the slider's raw
// position.
void SampleGeneratorWindow::OnSliderMoved(int k, int value) {
  int32_t stored = 0;
  const SampleEdit edit = SetSampleParameter(state_, k, value, &stored);
  if (edit.done) AfterValueEdit(edit, k, stored, true);
}

void SampleGeneratorWindow::OnValueTyped(int k, const QString& text) {
  NumberField* field = rows_[size_t(k - 1)]->field();
  // The upper limit depends on the current step, so it is looked up at every keystroke. The text
  // is replaced only when the reader asks for it.
  const ParameterText read =
      ReadParameterText(text.toStdString(), SampleParameterMaximum(state_.samples, k));
  if (read.rewrite) field->setValue(read.value);
  int32_t stored = 0;
  const SampleEdit edit = SetSampleParameter(state_, k, read.value, &stored);
  if (edit.done) AfterValueEdit(edit, k, stored, false);
}

void SampleGeneratorWindow::OnViewSliders() {
  // A reference to the widget's own view, so the redraw uses the new values. Both sliders are read
  // whichever one moved.
  WaveformView& view = waveform_->view();
  view.zoom = WaveZoomFromSlider(zoom_->value());
  view.scroll = WaveScrollFromSlider(scroll_->value(), view.width);
  DrawWaveform();
}

void SampleGeneratorWindow::Play() {
  const FileResult played = PlaySamplePreview(state_);
  // Success gives an empty message, which leaves the status line alone. Report still clears
  // replaced_, so a double click after playing does not bring back an older step.
  Report({true, played.ok ? std::string() : played.error});
  DrawWaveform();
}

// The refresh callback holds a plain pointer to the window, so it must not be called after the
// window is destroyed.
CreatedWindow CreateSampleGeneratorWindow(WindowRegistry& windows) {
  auto* window = new SampleGeneratorWindow(windows);
  return {window, [window] { window->Refresh(); }};
}

}  // namespace quob
