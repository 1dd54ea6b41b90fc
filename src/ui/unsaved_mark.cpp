/*
 * Compares the project with its saved pack on a timer and passes the result to the main window.
 */
#include "ui/unsaved_mark.h"

#include "pack/pack_writer.h"
#include "ui/editor_frontend.h"
#include "ui/main_window.h"

namespace quob {

namespace {

constexpr int kCompareIntervalMs = 300;

}  // namespace

UnsavedMark::UnsavedMark(ProjectState& state, EditorFrontend& frontend, MainWindow& main)
    : state_(state), frontend_(frontend), main_(main) {
  timer_.setInterval(kCompareIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &UnsavedMark::Tick);
}

void UnsavedMark::Tick() {
  // A tick during long work leaves the mark unchanged; a later one brings it up to date.
  if (frontend_.Busy()) return;
  main_.SetUnsavedMark(PackDiffersFromSaved(state_));
}

}  // namespace quob
