#pragma once

namespace quob {

// What program editing and replays tell the texture editor: its history list (newest step at
// the top) and the step whose values a replay has loaded into the parameter controls. The
// texture editor window implements it; without one nothing listens.
class TextureEditorView {
 public:
  virtual ~TextureEditorView() = default;

  virtual void HistoryCleared() {}
  virtual void HistoryAdded(int step, int row) {}
  virtual void HistoryRemoveNewest(int count) {}
  // A replay has loaded step `step` (command row `row`) into the parameter controls.
  virtual void StepLoaded(int step, int row) {}
};

}  // namespace quob
