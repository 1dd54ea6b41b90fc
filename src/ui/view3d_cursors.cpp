/*
 * Chooses the pointer shape for the 3D view and loads the shapes from XPM files in the program
 * folder. The constructor loads every shape once, taking the picture through Qt and the hot spot
 * from the file's text. A shape that fails gets a standard Qt pointer, so a missing file leaves
 * the view usable.
 */
#include "ui/view3d_cursors.h"

#include <QFile>
#include <QPixmap>
#include <cstdio>

namespace quob {

namespace {

// The hot spot from an XPM file's values line ("width height colours chars x y").
bool ReadHotSpot(const QString& path, int* x, int* y) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // The values line is the first quoted string of an XPM file, so the start of the file is enough.
  // QByteArray ends its data with a zero byte, which sscanf needs.
  const QByteArray text = file.read(4096);
  const qsizetype quote = text.indexOf("\"");
  if (quote < 0) return false;
  int w = 0, h = 0, colours = 0, chars = 0;
  // All six numbers must be there and the hot spot must lie inside the picture: with a width of
  // 32, x may be 0 to 31.
  return std::sscanf(text.constData() + quote + 1, "%d %d %d %d %d %d", &w, &h, &colours, &chars, x,
                     y) == 6 &&
         *x >= 0 && *y >= 0 && *x < w && *y < h;
}

}  // namespace

View3dCursor CursorFor(int32_t cursorState, int32_t depthDrag) {
  switch (cursorState) {
    case 1:
      return depthDrag ? View3dCursor::kObjectDepth : View3dCursor::kObject;
    case 2:
      return View3dCursor::kControlPick;
    default:
      return depthDrag ? View3dCursor::kDepth : View3dCursor::kNormal;
  }
}

const char* CursorFileName(View3dCursor cursor) {
  switch (cursor) {
    case View3dCursor::kNormal:
      return "cursor-normal.xpm";
    case View3dCursor::kDepth:
      return "cursor-depth.xpm";
    case View3dCursor::kObject:
      return "cursor-object.xpm";
    case View3dCursor::kObjectDepth:
      return "cursor-object-depth.xpm";
    case View3dCursor::kControlPick:
      return "cursor-control-pick.xpm";
  }
  // Reached only by a value that is none of the enumerators.
  return "";
}

View3dCursors::View3dCursors(const ProgramFolder& folder) {
  for (int i = 0; i < kView3dCursorCount; ++i) {
    const auto which = View3dCursor(i);
    const std::filesystem::path path = folder.ReadPath(CursorFileName(which));
    const QString file = QString::fromStdString(path.string());
    const QPixmap shape(file, "XPM");
    int x = 0, y = 0;
    if (!shape.isNull() && ReadHotSpot(file, &x, &y)) {
      cursors_[size_t(i)] = QCursor(shape, x, y);
    } else {
      cursors_[size_t(i)] =
          QCursor(which == View3dCursor::kControlPick ? Qt::CrossCursor : Qt::ArrowCursor);
      // Keeps the first failure; later ones still get their standard pointer but no message.
      if (problem_.empty()) problem_ = "The pointer shape " + path.string() + " cannot be read.";
    }
  }
}

}  // namespace quob
