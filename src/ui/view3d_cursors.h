#pragma once

#include <QCursor>
#include <array>
#include <cstdint>
#include <string>

#include "platform/desktop/program_folder.h"

namespace quob {

// The 3D view's five pointer shapes, each drawn for it and kept in the program folder as an XPM
// file whose header line names the hot spot (tools/cursors draws them).
enum class View3dCursor { kNormal, kDepth, kObject, kObjectDepth, kControlPick };
constexpr int kView3dCursorCount = 5;

// The shape that CursorState (0 normal, 1 Shift held, 2 control-object pick pending) and
// DepthDrag (Z held) select.
View3dCursor CursorFor(int32_t cursorState, int32_t depthDrag);

// The file that holds a shape.
const char* CursorFileName(View3dCursor cursor);

class View3dCursors {
 public:
  // Loads the five files; a shape whose file is missing or unreadable is Qt's arrow (or cross
  // hairs for the control-object pick), and `problem` names the file.
  explicit View3dCursors(const ProgramFolder& folder);

  const QCursor& Get(View3dCursor cursor) const { return cursors_[size_t(cursor)]; }
  const std::string& problem() const { return problem_; }

 private:
  std::array<QCursor, kView3dCursorCount> cursors_;
  std::string problem_;
};

}  // namespace quob
