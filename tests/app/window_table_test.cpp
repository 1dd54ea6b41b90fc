/*
 * Checks the window table against numbers written out by hand, so a changed entry fails here even
 * where the code that reads the table still agrees with itself. The first test fetches a row
 * through RowOf, compares its fields, then looks it up again by toggle command and by focus owner.
 * The second fixes the order of the Windows menu and shows that the rows of kWindowRows share no
 * layout number.
 */
#include "app/window_table.h"

#include <gtest/gtest.h>

#include <set>

namespace quob {
namespace {

// The window numbers written out once more, as the layout schemes and the Windows menu of the
// original program have them, against the table the frame reads.
TEST(WindowTable, EveryRowHoldsItsWindowsNumbers) {
  struct Expected {
    Window window;
    int toggle;
    const char* menuText;
    int hidden, rect, pinned, focusOwner;
    int collapsedWidth, collapsedHeight;  // width 0: the stored width
  };
  const Expected expected[] = {
      {Window::kMain, 0, "", -1, -1, -1, 255, 0, 0},
      {Window::kView3d, 32820, "3d", 0, 4, -1, 0, 0, 0},
      {Window::kTextureView, 32822, "Texture view", 5, 0, -1, 1, 0, 0},
      {Window::kTextureEditor, 32828, "Texture editor", 4, 1, 1, 2, 0, 75},
      {Window::kMaterialEditor, 32823, "Material editor", 6, 6, 6, 6, 0, 50},
      {Window::kObjects, 32826, "Objects", 1, 5, 5, 3, 0, 100},
      {Window::kModifiers, 32827, "Modifers", 2, 7, 7, 4, 86, 237},
      {Window::kTracker, 32829, "Tracker", 8, 11, -1, 7, 0, 0},
      {Window::kSampleGenerator, 33030, "Sample generator", 9, -1, -1, -1, 0, 0},
  };
  for (const Expected& e : expected) {
    const WindowRow& row = RowOf(e.window);
    SCOPED_TRACE(row.title);
    EXPECT_EQ(row.toggleCommand, e.toggle);
    EXPECT_STREQ(row.menuText, e.menuText);
    EXPECT_EQ(row.hiddenByte, e.hidden);
    EXPECT_EQ(row.rectSlot, e.rect);
    EXPECT_EQ(row.pinnedByte, e.pinned);
    EXPECT_EQ(row.focusOwner, e.focusOwner);
    EXPECT_EQ(row.collapsedWidth, e.collapsedWidth);
    EXPECT_EQ(row.collapsedHeight, e.collapsedHeight);
    // kMain has no toggle command (0), so it has no way back by command. Comparing addresses
    // demands the table's own row, not an equal copy.
    if (e.toggle != 0) {
      EXPECT_EQ(RowWithToggle(e.toggle), &row);
    }
    // Here 0 is a real owner (kView3d) and only -1 means none, hence >= 0 and not != 0.
    if (e.focusOwner >= 0) {
      EXPECT_EQ(RowWithFocusOwner(e.focusOwner), &row);
    }
  }
  // Numbers no row has must give null: 32819 lies just below the 3d toggle, 5 is the gap between
  // owners 4 and 6.
  EXPECT_EQ(RowWithToggle(32819), nullptr);
  EXPECT_EQ(RowWithFocusOwner(5), nullptr);
}

TEST(WindowTable, TheWindowsMenuListsTheEightWindowsInItsOrder) {
  const auto order = WindowsMenuOrder();
  const Window expected[] = {
      Window::kView3d,      Window::kObjects,        Window::kModifiers, Window::kTextureEditor,
      Window::kTextureView, Window::kMaterialEditor, Window::kTracker,   Window::kSampleGenerator};
  // Must stop the test on a mismatch, since the loop indexes expected by the size of order.
  ASSERT_EQ(order.size(), std::size(expected));
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], expected[i]) << i;
  // No two windows share a byte of the layout.
  std::set<int> hidden, rects, pinned;
  // Several rows hold -1, so negative numbers skip the insert. Each kind has its own set: hidden
  // byte 4 and rect slot 4 may both occur.
  for (const WindowRow& row : kWindowRows) {
    EXPECT_TRUE(row.hiddenByte < 0 || hidden.insert(row.hiddenByte).second) << row.title;
    EXPECT_TRUE(row.rectSlot < 0 || rects.insert(row.rectSlot).second) << row.title;
    EXPECT_TRUE(row.pinnedByte < 0 || pinned.insert(row.pinnedByte).second) << row.title;
  }
}

}  // namespace
}  // namespace quob
