/*
 * Checks the cursor images from both ends: a fresh run of the generator must match the committed
 * files byte for byte, and those files must load as 32 x 32 bitmap cursors with the right hot
 * spots. An empty folder must yield stock Qt cursors and a problem text instead.
 */
#include "ui/view3d_cursors.h"

#include <gtest/gtest.h>

#include <QPixmap>

#include "support/test_support.h"

namespace quob {
namespace {

TEST(View3dCursors, TheGeneratorDrawsTheCommittedShapes) {
  test::TempFolder tmp;
  const test::CommandResult r = test::RunCommand({QUOB_CURSOR_TOOL_PATH, tmp.path().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The cast needs the enumerators to run from 0 to kView3dCursorCount - 1 without gaps.
  for (int i = 0; i < kView3dCursorCount; ++i) {
    const char* name = CursorFileName(View3dCursor(i));
    EXPECT_EQ(test::ReadFileBytes(tmp / name),
              test::ReadFileBytes(std::filesystem::path(QUOB_SOURCE_DATA_DIR) / name))
        << "data/" << name << " is out of date: cmake --build build --target cursors";
  }
}

TEST(View3dCursors, EachShapeIsLoadedWithItsHotSpotAndAMissingOneIsNamed) {
  const View3dCursors loaded(ProgramFolder({}, {QUOB_SOURCE_DATA_DIR}));
  EXPECT_EQ(loaded.problem(), "");
  for (int i = 0; i < kView3dCursorCount; ++i) {
    const QCursor& c = loaded.Get(View3dCursor(i));
    // A stock fallback such as ArrowCursor would fail here, so this proves the image itself was
    // used.
    EXPECT_EQ(c.shape(), Qt::BitmapCursor) << i;
    EXPECT_EQ(c.pixmap().size(), QSize(32, 32)) << i;
    // The pointer's tip, or the middle of the cross hairs.
    EXPECT_EQ(c.hotSpot(),
              View3dCursor(i) == View3dCursor::kControlPick ? QPoint(15, 15) : QPoint(1, 1));
  }

  test::TempFolder empty;
  // The folder list is empty here, so the source data cannot stand in for the missing files.
  const View3dCursors missing(ProgramFolder(empty.path(), {}));
  EXPECT_NE(missing.problem().find("cursor-normal.xpm"), std::string::npos);
  EXPECT_EQ(missing.Get(View3dCursor::kNormal).shape(), Qt::ArrowCursor);
  EXPECT_EQ(missing.Get(View3dCursor::kControlPick).shape(), Qt::CrossCursor);
}

}  // namespace
}  // namespace quob
