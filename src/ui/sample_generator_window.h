#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "app/project_state.h"
#include "sound/sample_editing.h"
#include "ui/sample_parameter_row.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSlider;

namespace quob {

class NumberField;
class WaveformWidget;
class WindowRegistry;

// The sample generator: the current sample's number with "<" and ">", the operations table, the
// current program's steps (the newest at the top), up to seven parameter rows of the current
// step, the waveform of the current step's stage with its zoom and scroll, and the buttons that
// edit, play, save and load. Every edit goes through the engine's sample edits, which run the
// steps it changes; the window then shows the state again. Space over the window plays.
class SampleGeneratorWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SampleGeneratorWindow(WindowRegistry& windows);
  ~SampleGeneratorWindow() override;

  // Shows the state again: the sample number, the step list with the current step selected, the
  // operation, its parameter rows and the waveform.
  void Refresh();

  QListWidget* operationList() const { return operations_; }
  QListWidget* stepList() const { return steps_; }
  QLabel* operationLabel() const { return operationName_; }
  QLabel* levelLabel() const { return level_; }
  NumberField* sampleField() const { return sampleField_; }
  WaveformWidget* waveform() const { return waveform_; }
  QSlider* zoomSlider() const { return zoom_; }
  QSlider* scrollSlider() const { return scroll_; }
  const SampleParameterRow& row(int k) const { return *rows_[size_t(k - 1)]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // A button bound to command `id` of the window's scope.
  QPushButton* Button(const QString& text, int32_t id, std::function<void()> handler);
  void ChooseSample(int delta);          // "<", ">"
  void AddStep();                        // "Add"
  void StepParameter(int k, int delta);  // "+", "-"
  // "load sample", "load sample pack": what follows a load, also a cancelled one.
  void AfterLoad(bool (*load)(ProjectState&));

  // What an edit ends with: its message in the status bar, and the controls it touched again.
  void Report(const SampleEdit& edit);
  void AfterStepEdit(const SampleEdit& edit);  // the step list, the rows and the waveform
  void AfterValueEdit(const SampleEdit& edit, int k, int32_t value, bool inField);

  void RebuildStepList();
  void UpdateCurrentStepText();
  void ShowStepParameters();
  void DrawWaveform();

  void OnSampleTyped();
  void OnStepChosen(int row);
  void OnOperationClicked(QListWidgetItem* item);
  void OnOperationDoubleClicked(QListWidgetItem* item);
  void OnSliderMoved(int k, int value);
  void OnValueTyped(int k, const QString& text);
  void OnViewSliders();
  void Play();

  WindowRegistry& windows_;
  ProjectState& state_;
  NumberField* sampleField_ = nullptr;
  QListWidget* operations_ = nullptr;
  QListWidget* steps_ = nullptr;
  QLabel* operationName_ = nullptr;
  std::array<std::unique_ptr<SampleParameterRow>, 7> rows_;
  WaveformWidget* waveform_ = nullptr;
  QLabel* level_ = nullptr;
  QSlider* zoom_ = nullptr;
  QSlider* scroll_ = nullptr;

  // The step a click in the operation list replaced, so that the double click it begins can put
  // it back before adding its own step.
  struct ReplacedStep {
    int sample = -1;
    int index = -1;
    int row = -1;
    SampleStep step;
  };
  ReplacedStep replaced_;
  bool skipClickAfterDoubleClick_ = false;
};

}  // namespace quob
