#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <chrono>

#include "app/project_state.h"
#include "platform/watched_worker.h"
#include "texture/program_editing.h"
#include "texture/texture_editor_view.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QTabBar;

namespace quob {

class NumberField;
class WindowRegistry;

// The texture editor: the current slot (number, name, type, size), the command list in four
// categories, the seven parameter rows of the picked command (the engine's TextureStore::sliders
// shown and edited), the history of the program (newest step at the top), the buttons that edit
// the program, and undo and redo of those edits (Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y). Every change
// of a parameter previews the picked command in the texture view; previews are coalesced, so
// the newest slider position is the one that runs next. It is the engine's TextureEditorView.
// Its close box, pinning, pointer focus, background drag and moves are the shared window
// behaviour's.
class TextureEditorWindow final : public QWidget, public TextureEditorView {
  Q_OBJECT

 public:
  TextureEditorWindow(WindowRegistry& windows, QWidget* owner);
  ~TextureEditorWindow() override;

  // Re-reads the state into every control, the history list too (after loads and other
  // windows' changes); a preview not run yet is dropped.
  void Refresh();

  // Runs a preview that is waiting (the coalesced slider moves) now.
  void FlushPreview();
  bool previewPending() const { return previewTimer_.isActive(); }
  // How many previews ran, and how many of them showed the busy cursor.
  int previewRuns() const { return previewRuns_; }
  int busyPreviews() const { return busyPreviews_; }
  // A preview that runs longer than this shows the busy cursor.
  void setBusyAfter(std::chrono::milliseconds after) { busyAfter_ = after; }

  // The controls, for tests and the window's own wiring.
  QComboBox* slotList() const { return slotList_; }
  QLineEdit* nameField() const { return name_; }
  QComboBox* typeList() const { return type_; }
  QComboBox* sizeList() const { return size_; }
  QTabBar* tabs() const { return tabs_; }
  QListWidget* commandList() const { return commands_; }
  QListWidget* historyList() const { return history_; }
  QLabel* functionLabel() const { return function_; }
  NumberField* slotNumber() const { return slotNumber_; }
  struct ParameterRow {
    QLabel* label = nullptr;
    QSlider* slider = nullptr;
    QPushButton* plus = nullptr;
    QPushButton* minus = nullptr;
    NumberField* value = nullptr;
  };
  const ParameterRow& parameterRow(int k) const { return rows_[size_t(k)]; }
  QPushButton* button(int32_t id) const;

  // TextureEditorView
  void HistoryCleared() override;
  void HistoryAdded(int step, int row) override;
  void HistoryRemoveNewest(int count) override;

 private:
  void BuildControls();
  void BindCommands();
  static std::array<QWidget*, 5> RowWidgets(const ParameterRow& row);

  // Shows the state in the controls; the history list is kept by the engine's pushes.
  void ShowState();
  void ShowParameterRows();
  void ShowParameterValues();
  void RebuildHistory();

  // Asks for a preview of the picked command; several asks before it runs make one preview.
  void RequestPreview();
  void RunPreview();
  void DropPendingPreview() { previewTimer_.stop(); }

  // The actions of the controls.
  void PickFromList(int row);
  void ParameterMoved(int k, int32_t value);
  void ParameterStepped(int k, int delta);
  void Ok();
  void Insert();
  void Delete();
  void Change();
  void PrerenderPressed();
  void ClearAll();
  void DefaultsPressed();
  void HistorySelected(int position);
  void TabSelected(int tab);
  void ChooseSlot(int slot);
  void ChooseSize(int index);
  void ChooseType(int index);
  void NameEdited(const QString& text);
  void UndoOrRedo(bool undo);
  void ShowObjectTexture();

  // The step a history position names; position 0 when none is selected.
  int SelectedStep() const;
  // After an edit of the program: the view shows CurrentStage, the 3D view draws it.
  void ShowEditResult(EditStatus status);
  void Status(const QString& text);

  WindowRegistry& windows_;
  ProjectState& state_;

  QComboBox* slotList_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  NumberField* slotNumber_ = nullptr;
  QLineEdit* name_ = nullptr;
  QComboBox* type_ = nullptr;
  QComboBox* size_ = nullptr;
  QTabBar* tabs_ = nullptr;
  QListWidget* commands_ = nullptr;
  QListWidget* history_ = nullptr;
  QLabel* function_ = nullptr;
  std::array<ParameterRow, 7> rows_{};
  QPushButton* ok_ = nullptr;
  QPushButton* insert_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* change_ = nullptr;
  QPushButton* clearAll_ = nullptr;
  QPushButton* defaults_ = nullptr;
  QPushButton* prerender_ = nullptr;

  int lastTab_ = 0;
  bool showing_ = false;  // the controls are being set from the state: their signals are not edits
  QTimer previewTimer_;
  WatchedWorker previewWorker_;
  std::chrono::milliseconds busyAfter_{100};
  int previewRuns_ = 0;
  int busyPreviews_ = 0;
};

}  // namespace quob
